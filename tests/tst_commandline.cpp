// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line answers, before any window or display exists.

#include "shell/commandline.h"

#include <QTest>

class tst_commandline : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
};

void tst_commandline::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // a piece of stdout
    QTest::addColumn<QString>("err");  // a piece of stderr

    const QString p = QStringLiteral("/usr/games/klokkijken");
    QTest::newRow("nothing starts the game") << QStringList{p} << true << 0 << "" << "";
    QTest::newRow("--help") << QStringList{p, "--help"} << false << 0 << "Usage: klokkijken" << "";
    QTest::newRow("-h") << QStringList{p, "-h"} << false << 0 << "--version" << "";
    QTest::newRow("--version") << QStringList{p, "--version"} << false << 0 << "klokkijken 1." << "";
    QTest::newRow("help wins over a bad argument") << QStringList{p, "--help", "x"} << false << 0 << "Usage" << "";
    QTest::newRow("unknown option") << QStringList{p, "--fullscreen"} << false << 2 << ""
                                    << "klokkijken: Unknown option 'fullscreen'.";
    QTest::newRow("stray argument") << QStringList{p, "les.txt"} << false << 2 << ""
                                    << "klokkijken: unexpected argument 'les.txt'";
    QTest::newRow("value given to a flag") << QStringList{p, "--version=2"} << false << 2 << "" << "klokkijken: ";
}

void tst_commandline::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const shell::CommandLine c = shell::parseCommandLine(arguments);
    QCOMPARE(c.run.has_value(), runs);
    if (runs)
        return;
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

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
