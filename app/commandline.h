// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line, read before anything needs a display: --help and --version answer
// and end; anything not understood ends with one line on stderr and status 2.

#include "verder/tijdwoorden.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// The school words of the second part: "kwart over 3" in the Netherlands, "kwart na 3" in Flanders.
using Variant = verder::Variant;

struct Options {
    bool voorlezen = false;  // read the screens aloud in Dutch
    bool verder = false;     // the second part: quarter hours and five-minute times
    bool bord = false;       // the class board: the backdrop full screen, every screen as large as fits
    Variant variant = Variant::Netherlands;  // the second part's words
    QByteArray verslag;      // with --verder: the teacher's record, a line per answered round, its name
                             // as the command line's bytes (%u: the login); empty: none
};

// Qt's own options that choose where the program shows, handed on to Qt as they came; the
// start-up checks read them in place of QT_QPA_PLATFORM and DISPLAY.
struct QtOptions {
    QString platform;  // -platform
    QString display;   // -display
};

struct CommandLine {
    std::optional<Options> run;  // set: start the game with these options
    int exitCode = 0;            // otherwise: end with this status...
    QString out;                 // ...after printing this on stdout
    QString err;                 // and this on stderr
    QtOptions qt;                // with run: where to show
};

// An argument as the program gets it, as text that keeps every byte: UTF-8 is read as such,
// and a byte that is not stands for itself as one of U+DC80..U+DCFF, which UTF-8 never encodes.
// A file name in another encoding so reaches the file system as it was given.
QString argumentText(const QByteArray &bytes);
// The bytes again, from such a text or any other.
QByteArray argumentBytes(const QString &text);

// `desktop` is the variant the locale asks for; --vlaams and --nederlands override it.
CommandLine parseCommandLine(const QStringList &arguments, Variant desktop = Variant::Netherlands);

// The locale as Qt reads it: the first non-empty of LC_ALL, LC_MESSAGES and LANG. Belgian
// Dutch, with any codeset or modifier, is Flemish; everything else is the Netherlands'.
Variant variantOfLocale(const QString &lcAll, const QString &lcMessages, const QString &lang);
// The same, from this process's environment.
Variant desktopVariant();

} // namespace app
