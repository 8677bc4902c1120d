// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's record: lines read back as a spreadsheet reads them, a file that cannot be
// written at the start, and one that fails while the game goes on.

#include "verder/verslag.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/fsuid.h>
#include <unistd.h>

using verder::Ronde;
using verder::Time;
using verder::Variant;
using verder::Vergissing;
using verder::VerslagWriter;

namespace {

// Fields split on semicolons, a quoted field taken whole with its quotes undoubled.
QList<QStringList> readRecords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QList<QStringList> records;
    QStringList record;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                current += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            record << current;
            current.clear();
        } else if (c == u'\n') {
            record << current;
            records << record;
            record.clear();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty() || !record.isEmpty())
        records << (record << current);  // a last line without its line break
    return records;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// As root the permission bits hold nothing back: file access as nobody makes them count.
class AsAnotherUser {
public:
    AsAnotherUser()
    {
        if (geteuid() == 0) {
            setfsuid(65534);
            m_active = setfsuid(uid_t(-1)) == 65534;
        }
    }
    ~AsAnotherUser()
    {
        if (geteuid() == 0)
            setfsuid(0);
    }
    bool active() const { return m_active; }

private:
    bool m_active = true;
};

const QDateTime started(QDate(2026, 12, 14), QTime(9, 30, 0));

Ronde round(int minute, Vergissing vergissing = Vergissing::Geen)
{
    return {started.addSecs(60 * minute), QStringLiteral("vijf minuten"), QStringLiteral("vijf minuten"), {3, 25},
            QStringLiteral("vijf voor half 4"), vergissing};
}

const QStringList header{"gestart", "tijdstip", "taal", "oefening", "niveau", "gevraagd", "gevraagd in woorden",
                         "antwoord", "goed of fout", "soort fout"};

} // namespace

class tst_verslag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Readable by the other user that the permission cases act as.
        QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
    }

    // The game's stderr carries one line about a record that fails, and nothing from Qt.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

    // Two starts of the program append to one file: the header once, every round a line,
    // in the variant's words, each field whole whatever it holds.
    void linesReadBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("terug.csv"));
        QStringList told;
        const auto tell = [&told](const QString &line) { told << line; };
        {
            VerslagWriter writer(path, started, Variant::Netherlands, tell);
            QCOMPARE(writer.open(), QString());
            writer.write({started.addSecs(12), "vijf minuten", "vijf minuten", {3, 25}, "vijf over half 4",
                          Vergissing::VoorHalfOverHalf});
            writer.write({started.addSecs(40), "kwartier", "kwartieren", {12, 45}, "kwart voor 1", Vergissing::Geen});
        }
        const QDateTime later = started.addDays(1);
        {
            VerslagWriter writer(path, later, Variant::Flanders, tell);
            QCOMPARE(writer.open(), QString());
            writer.write({later.addSecs(5), "zet de klok", "hele uren", {3, 0}, "4:00", Vergissing::UurErnaast});
            writer.write({later.addSecs(65), "kwartier", "kwartieren", {3, 15}, "kwart voor 3", Vergissing::VoorOver});
            writer.write({later.addSecs(90), "één;twee", "\"drie\"", {11, 55}, "regel\nvolgende", Vergissing::Anders});
        }
        QCOMPARE(told, QStringList());
        const QList<QStringList> expected{
            header,
            {"2026-12-14 09:30:00", "2026-12-14 09:30:12", "nl", "vijf minuten", "vijf minuten", "3:25", "vijf voor half 4",
             "vijf over half 4", "fout", "voor half en over half"},
            {"2026-12-14 09:30:00", "2026-12-14 09:30:40", "nl", "kwartier", "kwartieren", "12:45", "kwart voor 1",
             "kwart voor 1", "goed", ""},
            {"2026-12-15 09:30:00", "2026-12-15 09:30:05", "be", "zet de klok", "hele uren", "3:00", "3 uur", "4:00", "fout",
             "een uur ernaast"},
            {"2026-12-15 09:30:00", "2026-12-15 09:31:05", "be", "kwartier", "kwartieren", "3:15", "kwart na 3",
             "kwart voor 3", "fout", "voor en na"},
            {"2026-12-15 09:30:00", "2026-12-15 09:31:30", "be", "één;twee", "\"drie\"", "11:55", "vijf voor 12",
             "regel\nvolgende", "fout", "anders"},
        };
        QCOMPARE(readRecords(path), expected);
        QVERIFY(contents(path).endsWith('\n'));
    }

    // A set clock in the answer column: its time, or roughly what it shows when the hour hand
    // stands off the place the minute hand gives it.
    void setClock_data()
    {
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("hourPlace");
        QTest::addColumn<QString>("written");
        using verder::zetklok::handsOf;
        QTest::newRow("right") << 25 << handsOf({3, 25}).hourPlace << "3:25";
        QTest::newRow("twelve") << 5 << handsOf({12, 5}).hourPlace << "12:05";
        QTest::newRow("hour hand a place on") << 25 << handsOf({3, 25}).hourPlace + 1 << "ongeveer 3:25";
        QTest::newRow("hour hand halfway") << 25 << handsOf({3, 25}).hourPlace + 6 << "tussen 3:25 en 4:25";
    }
    void setClock()
    {
        QFETCH(int, minute);
        QFETCH(int, hourPlace);
        QFETCH(QString, written);
        QCOMPARE(verder::recordSet({minute, hourPlace}), written);
    }

    void cannotWriteAtStart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("before");  // what the path held
        QTest::addColumn<bool>("asAnotherUser");
        QTest::newRow("no folder") << m_dir.filePath(QStringLiteral("nergens/verslag.csv")) << QByteArray() << false;
        QTest::newRow("a folder") << m_dir.path() << QByteArray() << false;
        QTest::newRow("read-only file") << m_dir.filePath(QStringLiteral("alleen-lezen.csv")) << QByteArray("oud\n") << true;
        QTest::newRow("disk full") << QStringLiteral("/dev/full") << QByteArray() << false;
    }
    void cannotWriteAtStart()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, before);
        QFETCH(bool, asAnotherUser);
        if (!before.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        QStringList told;
        std::optional<AsAnotherUser> other;
        if (asAnotherUser) {
            other.emplace();
            // Root passes permission bits by; without a user they bind, the check means nothing.
            QVERIFY2(other->active(), "could not act as a user whom the file's permissions bind");
        }
        VerslagWriter writer(path, started, Variant::Netherlands, [&told](const QString &line) { told << line; });
        const QString problem = writer.open();
        QVERIFY2(problem.startsWith(QStringLiteral("klokkijken: cannot write the record to %1: ").arg(path)), qPrintable(problem));
        QVERIFY(!problem.contains(u'\n'));
        QVERIFY(!writer.writing());
        writer.write(round(1));
        other.reset();
        QCOMPARE(told, QStringList());
        if (!before.isEmpty())
            QCOMPARE(contents(path), before);
    }

    // The file breaks after the first round: the second tells it once, the third is silent,
    // and what was written stays.
    void failsWhilePlaying_data()
    {
        QTest::addColumn<QString>("breakage");
        QTest::newRow("disk full") << "disk full";
        QTest::newRow("removed") << "removed";
        QTest::newRow("made read-only") << "made read-only";
    }
    void failsWhilePlaying()
    {
        QFETCH(QString, breakage);
        const QString path = m_dir.filePath(breakage + QStringLiteral(".csv"));
        QStringList told;
        VerslagWriter writer(path, started, Variant::Netherlands, [&told](const QString &line) { told << line; });
        QCOMPARE(writer.open(), QString());
        writer.write(round(1));
        QVERIFY(writer.writing());
        const QByteArray written = contents(path);
        QCOMPARE(readRecords(path).size(), 2);

        QString kept = path;  // where the lines written before now are
        std::optional<AsAnotherUser> other;
        if (breakage == "disk full") {
            kept = path + QStringLiteral(".bewaard");
            QVERIFY(QFile::rename(path, kept));
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
        } else if (breakage == "removed") {
            kept.clear();
            QVERIFY(QFile::remove(path));
        } else {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            other.emplace();
            // Root passes permission bits by; without a user they bind, the check means nothing.
            QVERIFY2(other->active(), "could not act as a user whom the file's permissions bind");
        }
        writer.write(round(2, Vergissing::Buurstap));
        writer.write(round(3));
        other.reset();

        QCOMPARE(told.size(), 1);
        QVERIFY2(told.front().startsWith(QStringLiteral("klokkijken: the record %1 can no longer be written (").arg(path)),
                 qPrintable(told.front()));
        QVERIFY(!told.front().contains(u'\n'));
        QVERIFY(!writer.writing());
        if (kept.isEmpty())
            QVERIFY2(!QFile::exists(path), "a removed record came back");
        else
            QCOMPARE(contents(kept), written);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_APPLESS_MAIN(tst_verslag)
#include "tst_verslag.moc"
