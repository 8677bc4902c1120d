// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's record: lines read back as a spreadsheet reads them, a file that cannot be
// written at the start, and one that fails while the game goes on; what a school's computers
// do to it: a full disk, a file edited by hand, a class starting at once into one file, a
// named pipe, a name that is not UTF-8.

#include "verder/verslag.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <future>
#include <optional>
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using verder::Ronde;
using verder::Speler;
using verder::Time;
using verder::Variant;
using verder::Vergissing;
using verder::VerslagWriter;

namespace {

// The file's bytes, whatever its name is made of.
QByteArray contents(const QByteArray &path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}
QByteArray contents(const QString &path) { return contents(QFile::encodeName(path)); }

// Fields split on semicolons, a quoted field taken whole with its quotes undoubled.
QList<QStringList> records(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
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
QList<QStringList> readRecords(const QString &path) { return records(contents(path)); }

// As root the permission bits hold nothing back: file access as nobody makes them count, on
// the calling thread, with root's groups still: a group's bits are the ones that count.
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
                         "antwoord", "goed of fout", "soort fout", "computer", "gebruiker"};
const QByteArray headerLine = header.join(u';').toUtf8() + '\n';
// round(1) as its line, by the pupil below.
const QByteArray roundLine = "2026-12-14 09:30:00;2026-12-14 09:31:00;nl;vijf minuten;vijf minuten;3:25;"
                             "vijf voor half 4;vijf voor half 4;goed;;lokaal-12;pim\n";
const Speler pim{"lokaal-12", "pim"};

struct Told {
    QStringList lines;
    std::function<void(const QString &)> sink()
    {
        return [this](const QString &line) { lines << line; };
    }
};

// Runs the work on a thread of its own, as the user whom permissions bind when asked, and says
// whether it ended in time. A named pipe holds whoever opens it to write until a reader comes,
// so one comes to let go of it when the work does not end.
bool endsInTime(const QByteArray &path, bool asAnotherUser, const std::function<void()> &work)
{
    auto done = std::async(std::launch::async, [&] {
        std::optional<AsAnotherUser> other;
        if (asAnotherUser)
            other.emplace();
        work();
    });
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return true;
    const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    done.wait();
    if (reader >= 0)
        ::close(reader);
    return false;
}

// A disk of a few pages to fill up: tmpfs, mounted in this test's own mount namespace, so
// nothing stays mounted when the test ends, however it ends.
class SmallDisk {
public:
    explicit SmallDisk(const QString &where)
        : m_path(QFile::encodeName(where))
    {
        QDir().mkpath(where);
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString path() const { return QFile::decodeName(m_path); }
    qsizetype block() const
    {
        struct statvfs fs {};
        return ::statvfs(m_path.constData(), &fs) == 0 ? qsizetype(fs.f_bsize) : 0;
    }
    // Takes every free block with a file of its own, and gives them back.
    bool fill()
    {
        const int fd = ::open(filler().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const QByteArray chunk(512, 'x');
        while (fd >= 0 && ::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        const bool full = errno == ENOSPC;
        if (fd >= 0)
            ::close(fd);
        return full;
    }
    void empty() { ::unlink(filler().constData()); }

private:
    QByteArray filler() const { return m_path + "/vulsel"; }

    QByteArray m_path;
    bool m_mounted = false;
};

// The names in a folder, as their bytes.
QSet<QByteArray> namesIn(const QString &folder)
{
    QSet<QByteArray> names;
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(dir);
    }
    return names;
}

} // namespace

class tst_verslag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Readable by the other user that the permission cases act as, who keeps root's groups.
        QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFileDevice::ExeGroup
                                                | QFileDevice::ReadGroup | QFileDevice::ExeOther | QFileDevice::ReadOther);
        // The small disks are mounted where only this test sees them.
        // In a chroot "/" is no mount point: the test's own folder, bound onto itself, is.
        const QByteArray own = QFile::encodeName(m_dir.path());
        m_ownMounts = ::unshare(CLONE_NEWNS) == 0
            && (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                || ((m_bound = ::mount(own.constData(), own.constData(), nullptr, MS_BIND, nullptr) == 0)
                    && ::mount(nullptr, own.constData(), nullptr, MS_REC | MS_PRIVATE, nullptr) == 0));
    }
    // The bound folder lets go before it is removed.
    void cleanupTestCase()
    {
        if (m_bound)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }

    // The game's stderr carries one line about a record that fails, and nothing from Qt.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

    // Two starts of the program append to one file: the header once, every round a line,
    // in the variant's words, each field whole whatever it holds, each line naming who played.
    void linesReadBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("terug.csv"));
        Told told;
        {
            VerslagWriter writer(QFile::encodeName(path), started, Variant::Netherlands, pim, told.sink());
            QCOMPARE(writer.open(), QString());
            writer.write({started.addSecs(12), "vijf minuten", "vijf minuten", {3, 25}, "vijf over half 4",
                          Vergissing::VoorHalfOverHalf});
            writer.write({started.addSecs(40), "kwartier", "kwartieren", {12, 45}, "kwart voor 1", Vergissing::Geen});
        }
        const QDateTime later = started.addDays(1);
        {
            VerslagWriter writer(QFile::encodeName(path), later, Variant::Flanders, {"lokaal;3", "an \"de\" vos"},
                                 told.sink());
            QCOMPARE(writer.open(), QString());
            writer.write({later.addSecs(5), "zet de klok", "hele uren", {3, 0}, "4:00", Vergissing::UurErnaast});
            writer.write({later.addSecs(65), "kwartier", "kwartieren", {3, 15}, "kwart voor 3", Vergissing::VoorOver});
            writer.write({later.addSecs(90), "één;twee", "\"drie\"", {11, 55}, "regel\nvolgende", Vergissing::Anders});
        }
        QCOMPARE(told.lines, QStringList());
        const QList<QStringList> expected{
            header,
            {"2026-12-14 09:30:00", "2026-12-14 09:30:12", "nl", "vijf minuten", "vijf minuten", "3:25", "vijf voor half 4",
             "vijf over half 4", "fout", "voor half en over half", "lokaal-12", "pim"},
            {"2026-12-14 09:30:00", "2026-12-14 09:30:40", "nl", "kwartier", "kwartieren", "12:45", "kwart voor 1",
             "kwart voor 1", "goed", "", "lokaal-12", "pim"},
            {"2026-12-15 09:30:00", "2026-12-15 09:30:05", "be", "zet de klok", "hele uren", "3:00", "3 uur", "4:00", "fout",
             "een uur ernaast", "lokaal;3", "an \"de\" vos"},
            {"2026-12-15 09:30:00", "2026-12-15 09:31:05", "be", "kwartier", "kwartieren", "3:15", "kwart na 3",
             "kwart voor 3", "fout", "voor en na", "lokaal;3", "an \"de\" vos"},
            {"2026-12-15 09:30:00", "2026-12-15 09:31:30", "be", "één;twee", "\"drie\"", "11:55", "vijf voor 12",
             "regel\nvolgende", "fout", "anders", "lokaal;3", "an \"de\" vos"},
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

    // What the file held before the first new line, and what comes between it and that line:
    // a line end where the last line had none, the header in an empty file, nothing else. A
    // file of the earlier version keeps its shorter header; its new lines have two more fields.
    void firstNewLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("between");
        QTest::addColumn<bool>("onlyToAppendTo");  // as a user who may write the file but not read it

        const QByteArray oldHeader = "gestart;tijdstip;taal;oefening;niveau;gevraagd;gevraagd in woorden;antwoord;"
                                     "goed of fout;soort fout\n";
        const QByteArray oldLine = "2026-12-13 10:00:00;2026-12-13 10:01:10;nl;kwartier;kwartieren;3:45;kwart voor 4;"
                                   "kwart over 3;fout;voor en over\n";
        QTest::newRow("edited by hand, no line end") << oldHeader + oldLine.chopped(1) << QByteArray("\n") << false;
        QTest::newRow("header alone, no line end") << headerLine.chopped(1) << QByteArray("\n") << false;
        QTest::newRow("written by the earlier version") << oldHeader + oldLine << QByteArray() << false;
        QTest::newRow("saved with CR LF") << QByteArray("kop\r\nregel\r\n") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << headerLine << false;
        QTest::newRow("only to append to") << oldHeader + oldLine << QByteArray() << true;
    }
    void firstNewLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, between);
        QFETCH(bool, onlyToAppendTo);
        const QString path = m_dir.filePath(QStringLiteral("eerder-%1.csv").arg(QTest::currentDataTag()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
        file.close();
        if (onlyToAppendTo) {
            QVERIFY(file.setPermissions(QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
            QVERIFY2(AsAnotherUser().active(), "could not act as a user whom the file's permissions bind");
        }
        Told told;
        VerslagWriter writer(QFile::encodeName(path), started, Variant::Netherlands, pim, told.sink());
        QString problem;
        QVERIFY(endsInTime(QFile::encodeName(path), onlyToAppendTo, [&] {
            problem = writer.open();
            writer.write(round(1));
        }));
        QCOMPARE(problem, QString());
        QCOMPARE(told.lines, QStringList());
        QCOMPARE(contents(path), before + between + roundLine);
    }

    void cannotWriteAtStart_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("shown");      // the path in the line that says so
        QTest::addColumn<QByteArray>("before");  // what the path held
        QTest::addColumn<bool>("asAnotherUser");
        QTest::addColumn<bool>("pipe");          // a named pipe without a reader
        const QString dir = m_dir.path();
        const QByteArray bytes = QFile::encodeName(dir);
        QTest::newRow("no folder") << bytes + "/nergens/verslag.csv" << dir + "/nergens/verslag.csv" << QByteArray()
                                   << false << false;
        QTest::newRow("no folder, a name not UTF-8") << bytes + "/nergens/caf\xe9\n.csv"
                                                     << dir + "/nergens/caf\\xe9\\x0a.csv" << QByteArray() << false << false;
        QTest::newRow("a folder") << bytes << dir << QByteArray() << false << false;
        QTest::newRow("read-only file") << bytes + "/alleen-lezen.csv" << dir + "/alleen-lezen.csv" << QByteArray("oud\n")
                                        << true << false;
        QTest::newRow("a named pipe") << bytes + "/pijp" << dir + "/pijp" << QByteArray() << false << true;
        QTest::newRow("a device that is always full") << QByteArray("/dev/full") << "/dev/full" << QByteArray() << false
                                                      << false;
        QTest::newRow("a device that takes everything") << QByteArray("/dev/null") << "/dev/null" << QByteArray()
                                                        << false << false;
    }
    void cannotWriteAtStart()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, shown);
        QFETCH(QByteArray, before);
        QFETCH(bool, asAnotherUser);
        QFETCH(bool, pipe);
        if (!before.isEmpty()) {
            QFile file(QFile::decodeName(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        if (pipe)
            QVERIFY(::mkfifo(path.constData(), 0666) == 0);
        // Root passes permission bits by; without a user they bind, the check means nothing.
        if (asAnotherUser)
            QVERIFY2(AsAnotherUser().active(), "could not act as a user whom the file's permissions bind");
        Told told;
        VerslagWriter writer(path, started, Variant::Netherlands, pim, told.sink());
        QString problem;
        QVERIFY2(endsInTime(path, asAnotherUser, [&] {
                     problem = writer.open();
                     writer.write(round(1));
                 }),
                 "the start waits for the file");
        QVERIFY2(problem.startsWith(QStringLiteral("klokkijken: cannot write the record to %1: ").arg(shown)),
                 qPrintable(problem));
        QVERIFY(!problem.contains(u'\n'));
        QVERIFY(!writer.writing());
        QCOMPARE(told.lines, QStringList());
        if (!before.isEmpty())
            QCOMPARE(contents(path), before);
    }

    // The file breaks after the first round: the second tells it once, the third is silent,
    // and what was written stays.
    void failsWhilePlaying_data()
    {
        QTest::addColumn<QString>("breakage");
        QTest::newRow("replaced by a device") << "replaced by a device";
        QTest::newRow("replaced by a named pipe") << "replaced by a named pipe";
        QTest::newRow("removed") << "removed";
        QTest::newRow("made read-only") << "made read-only";
    }
    void failsWhilePlaying()
    {
        QFETCH(QString, breakage);
        const QString path = m_dir.filePath(breakage + QStringLiteral(".csv"));
        Told told;
        VerslagWriter writer(QFile::encodeName(path), started, Variant::Netherlands, pim, told.sink());
        QCOMPARE(writer.open(), QString());
        writer.write(round(1));
        QVERIFY(writer.writing());
        const QByteArray written = contents(path);
        QCOMPARE(readRecords(path).size(), 2);

        QString kept = path;  // where the lines written before now are
        if (breakage.startsWith("replaced")) {
            kept = path + QStringLiteral(".bewaard");
            QVERIFY(QFile::rename(path, kept));
            if (breakage.endsWith("device"))
                QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
            else
                QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);
        } else if (breakage == "removed") {
            kept.clear();
            QVERIFY(QFile::remove(path));
        } else {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            // Root passes permission bits by; without a user they bind, the check means nothing.
            QVERIFY2(AsAnotherUser().active(), "could not act as a user whom the file's permissions bind");
        }
        QVERIFY2(endsInTime(QFile::encodeName(path), breakage == "made read-only", [&] {
                     writer.write(round(2, Vergissing::Buurstap));
                     writer.write(round(3));
                 }),
                 "a round waits for the file");

        QCOMPARE(told.lines.size(), 1);
        QVERIFY2(told.lines.front().startsWith(QStringLiteral("klokkijken: the record %1 can no longer be written (").arg(path)),
                 qPrintable(told.lines.front()));
        QVERIFY(!told.lines.front().contains(u'\n'));
        QVERIFY(!writer.writing());
        if (kept.isEmpty())
            QVERIFY2(!QFile::exists(path), "a removed record came back");
        else
            QCOMPARE(contents(kept), written);
    }

    // The disk fills up in the middle of a lesson: the line that does not fit leaves nothing
    // behind, the reason is the system's own, and the next lesson's lines follow whole lines.
    // A new record on a full disk cannot start.
    void diskFull()
    {
        QVERIFY2(m_ownMounts, "could not mount a small disk of this test's own (it needs root)");
        SmallDisk disk(m_dir.filePath(QStringLiteral("klein")));
        QVERIFY2(disk.mounted(), "could not mount a small disk");
        const QString path = disk.path() + QStringLiteral("/klas.csv");
        Told told;
        VerslagWriter writer(QFile::encodeName(path), started, Variant::Netherlands, pim, told.sink());
        QCOMPARE(writer.open(), QString());
        // Rounds until the next line would need a block of its own, which a full disk has not.
        const qsizetype block = disk.block();
        QVERIFY(block > 0);
        int rounds = 0;
        for (qsizetype grown = 0; block - contents(path).size() % block >= grown;) {
            const qsizetype before = contents(path).size();
            writer.write(round(++rounds));
            grown = contents(path).size() - before;
            QVERIFY(grown > 0);
        }
        QVERIFY(disk.fill());
        const QByteArray written = contents(path);
        writer.write(round(++rounds));
        writer.write(round(++rounds));
        QCOMPARE(told.lines.size(), 1);
        QVERIFY2(told.lines.front().endsWith(QStringLiteral(" (No space left on device); the game goes on without it")),
                 qPrintable(told.lines.front()));
        QCOMPARE(contents(path), written);

        VerslagWriter another(QFile::encodeName(disk.path() + QStringLiteral("/nieuw.csv")), started,
                              Variant::Netherlands, pim, told.sink());
        QCOMPARE(another.open(), QStringLiteral("klokkijken: cannot write the record to %1/nieuw.csv: No space left on device")
                                     .arg(disk.path()));
        QCOMPARE(contents(disk.path() + QStringLiteral("/nieuw.csv")), QByteArray());

        disk.empty();
        VerslagWriter next(QFile::encodeName(path), started, Variant::Netherlands, pim, told.sink());
        QCOMPARE(next.open(), QString());
        next.write(round(1));
        QCOMPARE(contents(path), written + roundLine);
        QCOMPARE(told.lines.size(), 1);
    }

    // Programs writing into one file together, started at the same moment: a class starting
    // on a new file, two pupils playing on. The header is there once, on top; every line is
    // whole, and names who played it, each pupil's rounds in their order.
    void togetherIntoOneFile_data()
    {
        QTest::addColumn<int>("programs");
        QTest::addColumn<int>("rounds");  // each
        QTest::addColumn<int>("tries");
        QTest::newRow("a class starts on a new file") << 12 << 1 << 10;
        QTest::newRow("two pupils play on") << 2 << 150 << 1;
    }
    void togetherIntoOneFile()
    {
        QFETCH(int, programs);
        QFETCH(int, rounds);
        QFETCH(int, tries);
        for (int t = 0; t < tries; ++t) {
            const QString path = m_dir.filePath(QStringLiteral("samen-%1-%2.csv").arg(programs).arg(t));
            // Every child waits at the gate until the parent shuts its end: then all go at once.
            int gate[2];
            QVERIFY(::pipe(gate) == 0);
            std::vector<pid_t> children;
            for (int i = 0; i < programs; ++i) {
                const pid_t child = ::fork();
                QVERIFY(child >= 0);
                if (child == 0) {
                    ::close(gate[1]);
                    char go;
                    while (::read(gate[0], &go, 1) < 0 && errno == EINTR) {
                    }
                    VerslagWriter writer(QFile::encodeName(path), started, Variant::Netherlands,
                                         {QStringLiteral("pc-%1").arg(i), QStringLiteral("leerling%1").arg(i)},
                                         [](const QString &) { ::_exit(3); });
                    if (!writer.open().isEmpty())
                        ::_exit(2);
                    for (int r = 1; r <= rounds; ++r)
                        writer.write(round(r));
                    ::_exit(0);
                }
                children.push_back(child);
            }
            ::close(gate[0]);
            ::close(gate[1]);
            for (const pid_t child : children) {
                int status = 0;
                QCOMPARE(::waitpid(child, &status, 0), child);
                QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "a program could not write its record");
            }
            const QList<QStringList> read = readRecords(path);
            QCOMPARE(read.count(header), 1);
            QCOMPARE(read.front(), header);
            QCOMPARE(read.size(), 1 + programs * rounds);
            QHash<QString, int> played;  // rounds per pupil, in the order they were played
            for (const QStringList &line : read.mid(1)) {
                QCOMPARE(line.size(), header.size());
                const QString who = line.at(11);
                QCOMPARE(line.at(10), QStringLiteral("pc-") + who.mid(QStringLiteral("leerling").size()));
                QCOMPARE(line.at(1), round(++played[who]).at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            }
            QCOMPARE(played.size(), programs);
        }
    }

    // A name that is not UTF-8 is the file's name as it was given, byte for byte.
    void nameAsItsBytes()
    {
        const QString folder = m_dir.filePath(QStringLiteral("namen"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray name = "caf\xe9 4\xb2.csv";  // Latin-1, as an old file manager may write it
        const QByteArray path = QFile::encodeName(folder) + '/' + name;
        Told told;
        VerslagWriter writer(path, started, Variant::Netherlands, pim, told.sink());
        QCOMPARE(writer.open(), QString());
        writer.write(round(1));
        const QByteArray written = contents(path);
        const QSet<QByteArray> names = namesIn(folder);
        // Qt's own removal of the folder would not find it.
        ::unlink(path.constData());
        QCOMPARE(told.lines, QStringList());
        QCOMPARE(names, QSet<QByteArray>{name});
        QCOMPARE(written, headerLine + roundLine);
    }

    // A name in the lines on stderr: as it is when it is UTF-8, byte by byte where it is not,
    // and never over two lines.
    void shownName_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("/home/groep 4/klas.csv") << "/home/groep 4/klas.csv";
        QTest::newRow("UTF-8") << QByteArray("één €.csv") << "één €.csv";
        QTest::newRow("Latin-1") << QByteArray("caf\xe9.csv") << "caf\\xe9.csv";
        QTest::newRow("cut off") << QByteArray("caf\xc3") << "caf\\xc3";
        QTest::newRow("a line break") << QByteArray("a\nb") << "a\\x0ab";
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << "\\xc0\\xaf";
    }
    void shownName()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, shown);
        QCOMPARE(verder::shownName(path), shown);
    }

private:
    QTemporaryDir m_dir;
    bool m_ownMounts = false;
    bool m_bound = false;
};

QTEST_APPLESS_MAIN(tst_verslag)
#include "tst_verslag.moc"
