// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <QCommandLineParser>

namespace app {

CommandLine parseCommandLine(const QStringList &arguments, Variant desktop)
{
    const QString program = QStringLiteral("klokkijken");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Klokkijken: leer de klok lezen op de hele en de halve uren.\n"
                       "A learning game for six-year-olds: reading an analogue clock at the full and half hours.\n"
                       "With --verder, the second year: quarter hours and five-minute times, in the words of\n"
                       "the Netherlands (\"kwart over 3\") or of Flanders (\"kwart na 3\"); the locale chooses\n"
                       "(the first set of LC_ALL, LC_MESSAGES, LANG: nl_BE is Flemish) unless told otherwise."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption voorlezen(QStringLiteral("voorlezen"),
                                       QStringLiteral("Voorlezen: read questions, answer buttons and verdicts aloud "
                                                      "in Dutch (through speech-dispatcher)."));
    const QCommandLineOption verder(QStringLiteral("verder"),
                                    QStringLiteral("Klokkijken verder: the second part, quarter hours and five-minute "
                                                   "times (tweede leerjaar)."));
    const QCommandLineOption vlaams(QStringLiteral("vlaams"),
                                    QStringLiteral("With --verder: the Flemish words (\"kwart na 3\"), whatever the "
                                                   "locale."));
    const QCommandLineOption nederlands(QStringLiteral("nederlands"),
                                        QStringLiteral("With --verder: the words of the Netherlands (\"kwart over 3\"), "
                                                       "whatever the locale."));
    const QCommandLineOption bord(QStringLiteral("bord"),
                                  QStringLiteral("Op het digibord: on the class board, the backdrop fills the largest "
                                                 "screen and every screen is as large as fits."));
    const QCommandLineOption verslag(QStringLiteral("verslag"),
                                     QStringLiteral("With --verder: the teacher's record. Appends a line for every "
                                                    "answered round to FILE (UTF-8, fields split by semicolons, a "
                                                    "header line when the file is new), for a spreadsheet to open. "
                                                    "Each line names the computer and the login; %u in FILE stands "
                                                    "for the login, %% for a %."),
                                     QStringLiteral("FILE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(voorlezen);
    parser.addOption(verder);
    parser.addOption(vlaams);
    parser.addOption(nederlands);
    parser.addOption(bord);
    parser.addOption(verslag);

    const QStringList qtOptions{QStringLiteral("platform"), QStringLiteral("display"), QStringLiteral("session")};

    CommandLine result;
    const auto refuse = [&](const QString &what) {
        result.exitCode = 2;
        result.err = QStringLiteral("%1: %2 (try '%1 --help')\n").arg(program, what);
        return result;
    };
    // Qt's own options pass to Qt as they came, each with its value (see --help below).
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString name = argument.startsWith(QLatin1String("--")) ? argument.mid(2) : argument.mid(1);
        if (i == 0 || !argument.startsWith(QLatin1Char('-')) || !qtOptions.contains(name)) {
            ours << argument;
            continue;
        }
        if (++i == arguments.size())
            return refuse(QStringLiteral("Missing value after '%1'.").arg(argument));
        if (name == QLatin1String("platform"))
            result.qt.platform = arguments.at(i);
        else if (name == QLatin1String("display"))
            result.qt.display = arguments.at(i);
    }
    // Our own parse, not process(): it must not need an application object, and it must
    // not exit behind the caller's back.
    if (!parser.parse(ours))
        return refuse(parser.errorText());
    // Qt's -platform, -display and -session are taken as every Qt program takes them: they are
    // the same choices as QT_QPA_PLATFORM and DISPLAY, which the program honours anyway, and a
    // session manager restarts a program with -session, so refusing it would only make the
    // restart fail. The start-up checks read -platform and -display in place of the environment,
    // so a display that does not answer is still told in one line. Qt's options that change the
    // look (-style, -geometry, -reverse, ...) stay unknown: the screens' look is fixed.
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // Qt names the program as it was started, taken from the parsed arguments or from the
        // application's own depending on its version; the help names it as a user types it.
        const QLatin1String usage("Usage: "), options(" [options]");
        const qsizetype end = text.indexOf(options);
        if (text.startsWith(usage) && end > usage.size())
            text.replace(usage.size(), end - usage.size(), program);
        result.out = text
                     + QStringLiteral("\nQt's own options, taken as by every Qt program:\n"
                                      "  -platform <name>    The window system to show on (as QT_QPA_PLATFORM).\n"
                                      "  -display <display>  The X display to show on (as DISPLAY).\n"
                                      "  -session <id>       Given by a session manager; the game starts afresh.\n");
        return result;
    }
    if (parser.isSet(version)) {
        result.out = QStringLiteral("%1 %2\n").arg(program, QStringLiteral(KLOK_VERSION));
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));

    if (parser.isSet(vlaams) && parser.isSet(nederlands))
        return refuse(QStringLiteral("--vlaams and --nederlands exclude each other"));
    for (const QCommandLineOption *second : {&vlaams, &nederlands, &verslag}) {
        if (parser.isSet(*second) && !parser.isSet(verder))
            return refuse(QStringLiteral("--%1 goes only with --verder").arg(second->names().constFirst()));
    }
    // Given twice, the last one counts, as with any option that takes a value.
    if (parser.isSet(verslag) && parser.value(verslag).isEmpty())
        return refuse(QStringLiteral("--verslag needs the name of a file"));

    const Variant variant = parser.isSet(vlaams) ? Variant::Flanders
                            : parser.isSet(nederlands) ? Variant::Netherlands
                                                       : desktop;
    result.run = Options{.voorlezen = parser.isSet(voorlezen),
                         .verder = parser.isSet(verder),
                         .bord = parser.isSet(bord),
                         .variant = variant,
                         .verslag = argumentBytes(parser.value(verslag))};
    return result;
}

QString argumentText(const QByteArray &bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = uchar(bytes.at(i));
        const qsizetype length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
        const QByteArray sequence = bytes.mid(i, length);
        if (sequence.size() == length && sequence.isValidUtf8()) {
            text += QString::fromUtf8(sequence);
            i += length;
        } else {
            text += QChar(0xdc00 + lead);
            ++i;
        }
    }
    return text;
}

QByteArray argumentBytes(const QString &text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes += text.mid(i, 2).toUtf8();
            ++i;
        } else if (c.unicode() >= 0xdc80 && c.unicode() <= 0xdcff) {
            bytes += char(c.unicode() - 0xdc00);
        } else {
            bytes += QString(c).toUtf8();
        }
    }
    return bytes;
}

Variant variantOfLocale(const QString &lcAll, const QString &lcMessages, const QString &lang)
{
    const QString &locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    // A locale name is language_TERRITORY, then perhaps .codeset and @modifier.
    const QLatin1String belgianDutch("nl_BE");
    const bool flemish = locale.startsWith(belgianDutch)
                         && (locale.size() == belgianDutch.size() || locale.at(belgianDutch.size()) == u'.'
                             || locale.at(belgianDutch.size()) == u'@');
    return flemish ? Variant::Flanders : Variant::Netherlands;
}

Variant desktopVariant()
{
    return variantOfLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                           qEnvironmentVariable("LANG"));
}

} // namespace app
