// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen text as it is read aloud, by the voice and by screen readers alike: what is said
// matches what is written, with the layout read as pauses.

#include <QString>
#include <QStringList>

namespace ui {

// A caption as shown (\n line breaks): runs of blanks become one, a line break a short
// pause (a comma), an empty line a full stop; a word in capitals is said as a word.
QString spokenText(const QString &shown);

// The last line with words on it ("5 uur" under the digital times).
QString lastLine(const QString &shown);

// Parts said one after the other, each ending in a full stop unless it ends in its own mark.
QString joinSentences(const QStringList &parts);

} // namespace ui
