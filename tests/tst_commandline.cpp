// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line answers, before any window or display exists.

#include "app/commandline.h"

#include <QTest>

class tst_commandline : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void starts_data();
    void starts();
    void variantOfLocale_data();
    void variantOfLocale();
};

void tst_commandline::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // a piece of stdout
    QTest::addColumn<QString>("err");  // a piece of stderr
    QTest::addColumn<bool>("voorlezen");

    const QString p = QStringLiteral("/usr/games/klokkijken");
    QTest::newRow("nothing starts the game") << QStringList{p} << true << 0 << "" << "" << false;
    QTest::newRow("--help") << QStringList{p, "--help"} << false << 0 << "Usage: klokkijken" << "" << false;
    QTest::newRow("-h") << QStringList{p, "-h"} << false << 0 << "--version" << "" << false;
    QTest::newRow("--version") << QStringList{p, "--version"} << false << 0 << "klokkijken 1." << "" << false;
    QTest::newRow("help wins over a bad argument") << QStringList{p, "--help", "x"} << false << 0 << "Usage" << "" << false;
    QTest::newRow("unknown option") << QStringList{p, "--fullscreen"} << false << 2 << ""
                                    << "klokkijken: Unknown option 'fullscreen'." << false;
    QTest::newRow("stray argument") << QStringList{p, "les.txt"} << false << 2 << ""
                                    << "klokkijken: unexpected argument 'les.txt'" << false;
    QTest::newRow("--voorlezen starts the game with the voice") << QStringList{p, "--voorlezen"} << true << 0 << "" << ""
                                                        << true;
    QTest::newRow("--voorlezen twice") << QStringList{p, "--voorlezen", "--voorlezen"} << true << 0 << "" << "" << true;
    QTest::newRow("--help names --voorlezen") << QStringList{p, "--help"} << false << 0 << "--voorlezen" << "" << false;
    QTest::newRow("--voorlezen takes no value") << QStringList{p, "--voorlezen=ja"} << false << 2 << ""
                                                << "klokkijken: Unexpected value after '--voorlezen'." << false;
    QTest::newRow("--voorlezen with a stray argument") << QStringList{p, "--voorlezen", "x"} << false << 2 << ""
                                                       << "unexpected argument 'x'" << false;
    QTest::newRow("value given to a flag") << QStringList{p, "--version=2"} << false << 2 << "" << "klokkijken: " << false;
    QTest::newRow("--help names --verder") << QStringList{p, "--help"} << false << 0 << "--verder" << "" << false;
    QTest::newRow("--help names --vlaams") << QStringList{p, "--help"} << false << 0 << "--vlaams" << "" << false;
    QTest::newRow("--help names --nederlands") << QStringList{p, "--help"} << false << 0 << "--nederlands" << ""
                                               << false;
    QTest::newRow("--help says the locale chooses") << QStringList{p, "--help"} << false << 0 << "nl_BE is Flemish"
                                                    << "" << false;
    QTest::newRow("--verder --help") << QStringList{p, "--verder", "--help"} << false << 0 << "Usage: klokkijken" << ""
                                     << false;
    QTest::newRow("--vlaams alone") << QStringList{p, "--vlaams"} << false << 2 << ""
                                    << "klokkijken: --vlaams goes only with --verder" << false;
    QTest::newRow("--nederlands alone") << QStringList{p, "--nederlands"} << false << 2 << ""
                                        << "klokkijken: --nederlands goes only with --verder" << false;
    QTest::newRow("--vlaams with only the voice") << QStringList{p, "--voorlezen", "--vlaams"} << false << 2 << ""
                                                  << "--vlaams goes only with --verder" << false;
    QTest::newRow("both words") << QStringList{p, "--verder", "--vlaams", "--nederlands"} << false << 2 << ""
                                << "klokkijken: --vlaams and --nederlands exclude each other" << false;
    QTest::newRow("both words without --verder") << QStringList{p, "--nederlands", "--vlaams"} << false << 2 << ""
                                                 << "exclude each other" << false;
    QTest::newRow("--verder takes no value") << QStringList{p, "--verder=2"} << false << 2 << ""
                                             << "klokkijken: Unexpected value after '--verder'." << false;
    QTest::newRow("--verder with a stray argument") << QStringList{p, "--verder", "kwartier"} << false << 2 << ""
                                                    << "unexpected argument 'kwartier'" << false;
}

void tst_commandline::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(bool, voorlezen);

    const app::CommandLine c = app::parseCommandLine(arguments);
    QCOMPARE(c.run.has_value(), runs);
    if (runs) {
        QCOMPARE(c.run->voorlezen, voorlezen);
        return;
    }
    QCOMPARE(c.exitCode, exitCode);
    QVERIFY2(c.out.contains(out), qPrintable(c.out));
    QVERIFY2(c.err.contains(err), qPrintable(c.err));
    // Whatever goes wrong is said in one line, so a script's log stays readable.
    if (exitCode != 0) {
        QVERIFY(c.out.isEmpty());
        QCOMPARE(c.err.count(QLatin1Char('\n')), 1);
        QVERIFY(c.err.endsWith(QLatin1Char('\n')));
    }
}

using app::Variant;

void tst_commandline::starts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Variant>("desktop");  // what the locale asks for
    QTest::addColumn<bool>("verder");
    QTest::addColumn<bool>("voorlezen");
    QTest::addColumn<Variant>("variant");

    const QString p = QStringLiteral("klokkijken");
    const auto nl = Variant::Netherlands, be = Variant::Flanders;
    QTest::newRow("first part") << QStringList{p} << nl << false << false << nl;
    QTest::newRow("first part, Flemish desktop") << QStringList{p} << be << false << false << be;
    QTest::newRow("--verder") << QStringList{p, "--verder"} << nl << true << false << nl;
    QTest::newRow("--verder, Flemish desktop") << QStringList{p, "--verder"} << be << true << false << be;
    QTest::newRow("--verder --vlaams") << QStringList{p, "--verder", "--vlaams"} << nl << true << false << be;
    QTest::newRow("--vlaams --verder") << QStringList{p, "--vlaams", "--verder"} << nl << true << false << be;
    QTest::newRow("--verder --nederlands, Flemish desktop") << QStringList{p, "--verder", "--nederlands"} << be << true
                                                           << false << nl;
    QTest::newRow("--verder --vlaams, Flemish desktop") << QStringList{p, "--verder", "--vlaams"} << be << true << false
                                                       << be;
    QTest::newRow("--verder --voorlezen") << QStringList{p, "--verder", "--voorlezen"} << nl << true << true << nl;
    QTest::newRow("--voorlezen --verder --vlaams") << QStringList{p, "--voorlezen", "--verder", "--vlaams"} << nl
                                                   << true << true << be;
    QTest::newRow("--verder twice") << QStringList{p, "--verder", "--verder"} << nl << true << false << nl;
}

void tst_commandline::starts()
{
    QFETCH(QStringList, arguments);
    QFETCH(Variant, desktop);
    QFETCH(bool, verder);
    QFETCH(bool, voorlezen);
    QFETCH(Variant, variant);

    const app::CommandLine c = app::parseCommandLine(arguments, desktop);
    QVERIFY2(c.run.has_value(), qPrintable(c.err));
    QCOMPARE(c.run->verder, verder);
    QCOMPARE(c.run->voorlezen, voorlezen);
    QCOMPARE(c.run->variant, variant);
    QVERIFY(c.out.isEmpty() && c.err.isEmpty());
}

void tst_commandline::variantOfLocale_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<Variant>("variant");

    const auto nl = Variant::Netherlands, be = Variant::Flanders;
    QTest::newRow("nothing set") << "" << "" << "" << nl;
    QTest::newRow("LANG nl_BE.UTF-8") << "" << "" << "nl_BE.UTF-8" << be;
    QTest::newRow("LANG nl_BE") << "" << "" << "nl_BE" << be;
    QTest::newRow("LANG nl_BE.utf8") << "" << "" << "nl_BE.utf8" << be;
    QTest::newRow("LANG nl_BE@euro") << "" << "" << "nl_BE@euro" << be;
    QTest::newRow("LANG nl_BE.ISO-8859-15@euro") << "" << "" << "nl_BE.ISO-8859-15@euro" << be;
    QTest::newRow("LANG nl_NL.UTF-8") << "" << "" << "nl_NL.UTF-8" << nl;
    QTest::newRow("LANG nl") << "" << "" << "nl" << nl;
    QTest::newRow("LANG fr_BE.UTF-8, Belgian but French") << "" << "" << "fr_BE.UTF-8" << nl;
    QTest::newRow("LANG en_GB.UTF-8") << "" << "" << "en_GB.UTF-8" << nl;
    QTest::newRow("LANG C.UTF-8") << "" << "" << "C.UTF-8" << nl;
    QTest::newRow("LANG nl_BEL, not a territory code") << "" << "" << "nl_BEL" << nl;
    QTest::newRow("LANG nl-BE, not a locale name") << "" << "" << "nl-BE" << nl;
    QTest::newRow("LC_MESSAGES Flemish over LANG") << "" << "nl_BE.UTF-8" << "nl_NL.UTF-8" << be;
    QTest::newRow("LC_MESSAGES Dutch over LANG") << "" << "nl_NL.UTF-8" << "nl_BE.UTF-8" << nl;
    QTest::newRow("LC_ALL Flemish over both") << "nl_BE.UTF-8" << "nl_NL.UTF-8" << "en_US.UTF-8" << be;
    QTest::newRow("LC_ALL C over a Flemish LANG") << "C" << "" << "nl_BE.UTF-8" << nl;
    QTest::newRow("LC_ALL Flemish, nothing else") << "nl_BE" << "" << "" << be;
}

void tst_commandline::variantOfLocale()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(Variant, variant);
    QCOMPARE(app::variantOfLocale(lcAll, lcMessages, lang), variant);
}

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
