// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spokentext.h"

#include <QRegularExpression>

namespace ui {

namespace {

bool endsWithMark(const QString &text)
{
    return !text.isEmpty() && QStringLiteral(".,!?:;").contains(text.back());
}

// The screens shout "JUIST" for emphasis; an engine would spell it letter by letter.
QString capitalsAsWords(QString line)
{
    static const QRegularExpression shouted(QStringLiteral("\\b[[:upper:]]{2,}\\b"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QRegularExpressionMatchIterator it = shouted.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        line.replace(m.capturedStart(), m.capturedLength(), m.captured().toLower());
    }
    return line;
}

} // namespace

QString spokenText(const QString &shown)
{
    QString result;
    bool paragraph = false;
    for (const QString &raw : shown.split(QLatin1Char('\n'))) {
        const QString line = capitalsAsWords(raw.simplified());
        if (line.isEmpty()) {
            paragraph = !result.isEmpty();
            continue;
        }
        if (!result.isEmpty()) {
            if (!endsWithMark(result))
                result += paragraph ? QLatin1Char('.') : QLatin1Char(',');
            result += QLatin1Char(' ');
        }
        result += line;
        paragraph = false;
    }
    return result;
}

QString lastLine(const QString &shown)
{
    const QStringList lines = shown.split(QLatin1Char('\n'));
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (!it->simplified().isEmpty())
            return *it;
    return {};
}

QString joinSentences(const QStringList &parts)
{
    QString result;
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        if (!result.isEmpty())
            result += endsWithMark(result) ? QStringLiteral(" ") : QStringLiteral(". ");
        result += part;
    }
    return result;
}

} // namespace ui
