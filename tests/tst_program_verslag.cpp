// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's record as the program keeps it: opened from the command line's options, fed
// every round the second part's practice is told of, through the real writer, each line naming
// this computer and the login that plays; nothing at all without the option.

#include "testsupport.h"

#include "app/app.h"
#include "app/verslag.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using verder::Ronde;
using verder::Variant;
using verder::Vergissing;

Q_DECLARE_METATYPE(verder::Variant)

namespace {

const QDateTime started(QDate(2026, 12, 14), QTime(8, 45, 0));

// The game's stderr, as main tells it.
struct Told {
    QStringList lines;
    std::function<void(const QString &)> sink()
    {
        return [this](const QString &line) { lines << line; };
    }
};

// The fields of every line; the rounds here hold no separator, so a plain split reads them.
QList<QStringList> lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> result;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            result << QString::fromUtf8(line).split(u';');
    }
    return result;
}

app::Options withRecord(Variant variant, const QString &path)
{
    return {.verder = true, .variant = variant, .verslag = QFile::encodeName(path)};
}

// What a command asks of the system says, its line end taken off.
QString answerOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_program_verslag : public QObject {
    Q_OBJECT

private slots:
    // Every round the practice is told of is a line, in the variant's words, under the
    // program's start; a round without its own time is stamped as it is answered.
    void roundsReachTheRecord_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("asked");  // 3:45 in the variant's words
        QTest::addColumn<QString>("kind");   // voor and over, in the variant's words
        QTest::newRow("nl") << Variant::Netherlands << "nl" << "kwart voor 4" << "voor en over";
        QTest::newRow("be") << Variant::Flanders << "be" << "kwart voor 4" << "voor en na";
    }
    void roundsReachTheRecord()
    {
        QFETCH(Variant, variant);
        QFETCH(QString, taal);
        QFETCH(QString, asked);
        QFETCH(QString, kind);
        const QString computer = answerOf(QStringLiteral("uname"), {QStringLiteral("-n")});
        const QString login = answerOf(QStringLiteral("id"), {QStringLiteral("-un")});
        QVERIFY(!computer.isEmpty() && !login.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("klas.csv"));
        app::App program([] {}, variant);
        Told told;
        app::Verslag verslag(withRecord(variant, path), started, told.sink());
        QCOMPARE(verslag.open(), QString());
        verslag.follow(program.oefening());

        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        program.oefening().answered({QDateTime(), "kwartier", "kwartieren", {3, 45}, "kwart over 3", Vergissing::VoorOver});
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        program.oefening().answered(
            {started.addSecs(75), "zet de klok", "kwartieren", {3, 45}, "3:45", Vergissing::Geen});

        QCOMPARE(told.lines, QStringList());
        const QList<QStringList> read = lines(path);
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[0].constFirst(), QStringLiteral("gestart"));
        const QString stamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        const QDateTime answered = QDateTime::fromString(read[1][1], stamp);
        QVERIFY2(answered >= before.addMSecs(-before.time().msec()) && answered <= after, qPrintable(read[1][1]));
        QCOMPARE(read[1], (QStringList{"2026-12-14 08:45:00", read[1][1], taal, "kwartier", "kwartieren", "3:45", asked,
                                       "kwart over 3", "fout", kind, computer, login}));
        QCOMPARE(read[2], (QStringList{"2026-12-14 08:45:00", "2026-12-14 08:46:15", taal, "zet de klok", "kwartieren",
                                       "3:45", asked, "3:45", "goed", "", computer, login}));
    }

    // One desktop entry gives every pupil a file of their own: %u in the name is the login.
    void aFileOfTheirOwn_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("path");  // for the login "pim"
        QTest::newRow("the login") << QByteArray("/srv/groep4/%u.csv") << QByteArray("/srv/groep4/pim.csv");
        QTest::newRow("twice") << QByteArray("%u/%u-%u") << QByteArray("pim/pim-pim");
        QTest::newRow("a percent sign") << QByteArray("100%%u.csv") << QByteArray("100%u.csv");
        QTest::newRow("a percent sign then the login") << QByteArray("%%%u") << QByteArray("%pim");
        QTest::newRow("another percent stays") << QByteArray("50% %d %") << QByteArray("50% %d %");
        QTest::newRow("bytes that are not UTF-8") << QByteArray("caf\xe9-%u") << QByteArray("caf\xe9-pim");
    }
    void aFileOfTheirOwn()
    {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, path);
        QCOMPARE(app::recordPath(given, "pim"), path);
    }

    // The program names the file after the login it runs as.
    void theLoginInTheName()
    {
        QTemporaryDir dir;
        app::App program([] {}, Variant::Netherlands);
        Told told;
        app::Verslag verslag({.verder = true, .verslag = QFile::encodeName(dir.path()) + "/klas-%u.csv"}, started,
                             told.sink());
        QCOMPARE(verslag.open(), QString());
        const QString login = answerOf(QStringLiteral("id"), {QStringLiteral("-un")});
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("klas-%1.csv").arg(login)});
    }

    // Without --verslag the rounds go nowhere: no file is made, nothing is said.
    void nothingWithoutTheOption_data()
    {
        QTest::addColumn<bool>("verder");
        QTest::addColumn<QString>("file");
        QTest::newRow("--verder alone") << true << "";
        QTest::newRow("a file without --verder") << false << "klas.csv";
    }
    void nothingWithoutTheOption()
    {
        QFETCH(bool, verder);
        QFETCH(QString, file);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        app::App program([] {}, Variant::Netherlands);
        Told told;
        app::Verslag verslag({.verder = verder, .verslag = QFile::encodeName(file)}, started, told.sink());
        QCOMPARE(verslag.open(), QString());
        verslag.follow(program.oefening());
        program.oefening().answered({started, "kwartier", "kwartieren", {3, 45}, "kwart over 3", Vergissing::VoorOver});
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        QCOMPARE(told.lines, QStringList());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // A file that cannot be written is said before the game starts, and nothing follows it.
    void cannotOpen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nergens/klas.csv"));
        app::App program([] {}, Variant::Netherlands);
        Told told;
        app::Verslag verslag(withRecord(Variant::Netherlands, path), started, told.sink());
        const QString problem = verslag.open();
        QVERIFY2(problem.startsWith(QStringLiteral("klokkijken: cannot write the record to %1: ").arg(path)),
                 qPrintable(problem));
        QVERIFY(!problem.contains(u'\n'));
        verslag.follow(program.oefening());
        program.oefening().answered({started, "kwartier", "kwartieren", {3, 45}, "kwart over 3", Vergissing::VoorOver});
        QCOMPARE(told.lines, QStringList());
        QVERIFY(!QFile::exists(path));
    }

    // The file goes while the game runs: one line is said, the practice goes on picking.
    void failsWhilePlaying()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("klas.csv"));
        app::App program([] {}, Variant::Netherlands);
        Told told;
        app::Verslag verslag(withRecord(Variant::Netherlands, path), started, told.sink());
        QCOMPARE(verslag.open(), QString());
        verslag.follow(program.oefening());
        const Ronde ronde{started, "vijf minuten", "vijf minuten", {3, 25}, "vijf over half 4", Vergissing::VoorHalfOverHalf};
        program.oefening().answered(ronde);
        QCOMPARE(lines(path).size(), 2);
        QVERIFY(QFile::remove(path));
        for (int i = 0; i < 3; ++i)
            program.oefening().answered(ronde);
        QCOMPARE(told.lines.size(), 1);
        QVERIFY2(told.lines.front().startsWith(QStringLiteral("klokkijken: the record %1 can no longer be written").arg(path)),
                 qPrintable(told.lines.front()));
        QVERIFY(!QFile::exists(path));
        const std::vector<verder::Time> times{{3, 25}, {4, 35}};
        QVERIFY(program.oefening().next(times).time.hour > 0);
    }
};

KLOK_TEST_MAIN(tst_program_verslag)
#include "tst_program_verslag.moc"
