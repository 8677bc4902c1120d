// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/verslag.h"

#include "verder/zinnen.h"

#include <QStringList>
#include <cerrno>
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace verder {

namespace {

// A file written before the record named the computer and the login keeps its shorter header:
// its new lines carry two fields more.
const QString header = QStringLiteral("gestart;tijdstip;taal;oefening;niveau;gevraagd;gevraagd in woorden;antwoord;"
                                      "goed of fout;soort fout;computer;gebruiker");

QByteArray headerLine() { return (header + u'\n').toUtf8(); }

QString stamp(const QDateTime &at) { return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// A field that holds a separator, a quote or a line break is quoted, its quotes doubled.
QString field(QString text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QByteArray line(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &f : fields)
        quoted << field(f);
    return (quoted.join(u';') + u'\n').toUtf8();
}

// The system's reason, in English like every other line the program writes on stderr:
// strerror follows the desktop's language once Qt has set the locale.
QString reason(int error)
{
    const char *description = strerrordesc_np(error);
    return description ? QString::fromUtf8(description) : QStringLiteral("error %1").arg(error);
}

// Empty for a regular file; otherwise what the file is, for the line that refuses it.
QString notAFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file");
    return QStringLiteral("it is not a regular file");
}

// The record opened to append to, closed and so unlocked when it goes.
class RecordFile {
public:
    // create: a missing file is made, as at the start; later a removed record stays away.
    RecordFile(const QByteArray &path, bool create)
    {
        struct stat st {};
        // Looked at before it is opened: opening a named pipe waits for a reader, and opening a
        // device may set it going.
        if (::stat(path.constData(), &st) == 0 && !(m_problem = notAFile(st.st_mode)).isEmpty())
            return;
        const int flags = O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (create ? O_CREAT : 0);
        // Readable too, to see whether its last line ends; a file this user may only append to
        // is written without that look.
        m_fd = ::open(path.constData(), O_RDWR | flags, 0666);
        m_readable = m_fd >= 0;
        if (m_fd < 0 && errno == EACCES)
            m_fd = ::open(path.constData(), O_WRONLY | flags, 0666);
        if (m_fd < 0) {
            m_problem = reason(errno);
            return;
        }
        // What was opened may not be what was looked at.
        if (::fstat(m_fd, &st) != 0)
            m_problem = reason(errno);
        else
            m_problem = notAFile(st.st_mode);
    }
    ~RecordFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // Empty while the file can be written; otherwise why not.
    const QString &problem() const { return m_problem; }

    // Appends `bytes` with the header before them in an empty file, and a line end before them
    // after a last line without one (a file edited by hand), in one write: on disk whole or,
    // when the write fails, not at all.
    bool append(const QByteArray &headerBytes, const QByteArray &bytes)
    {
        if (!m_problem.isEmpty())
            return false;
        // The programs writing to one file take turns from the look at its end to the write, so
        // however many start together, one writes the header. A file system without locks is
        // written unlocked.
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat st {};
        if (::fstat(m_fd, &st) != 0)
            return failed(errno);
        QByteArray whole;
        char last = '\n';
        if (st.st_size == 0)
            whole = headerBytes;
        else if (m_readable && ::pread(m_fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
            whole = "\n";
        whole += bytes;
        if (whole.isEmpty())
            return true;
        // One write; one cut short (the disk filling up, a signal) is finished or fails, and
        // then what it left is taken off again: a shorter file needs no room.
        for (qsizetype done = 0; done < whole.size();) {
            const ssize_t n = ::write(m_fd, whole.constData() + done, size_t(whole.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                const int error = n < 0 ? errno : EIO;
                [[maybe_unused]] const int cut = done > 0 ? ::ftruncate(m_fd, st.st_size) : 0;
                return failed(error);
            }
            done += n;
        }
        return true;
    }

    // A file system over the network may only now say that the line could not be stored.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
            return failed(errno);
        return m_problem.isEmpty();
    }

private:
    bool failed(int error)
    {
        m_problem = reason(error);
        return false;
    }

    int m_fd = -1;
    bool m_readable = false;
    QString m_problem;
};

} // namespace

QString shownName(const QByteArray &path)
{
    QString shown;
    for (qsizetype i = 0; i < path.size();) {
        // The longest run that is UTF-8 without control characters goes as it is.
        qsizetype end = i;
        while (end < path.size()) {
            const auto byte = uchar(path.at(end));
            if (byte < 0x20 || byte == 0x7f)
                break;
            const qsizetype length = byte < 0x80 ? 1 : byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : 2;
            if (end + length > path.size() || !path.mid(end, length).isValidUtf8())
                break;
            end += length;
        }
        shown += QString::fromUtf8(path.mid(i, end - i));
        if (end < path.size())
            shown += QStringLiteral("\\x%1").arg(uchar(path.at(end)), 2, 16, QLatin1Char('0'));
        i = end + 1;
    }
    return shown;
}

QString recordDigits(Time time) { return QStringLiteral("%1:%2").arg(time.hour).arg(time.minute, 2, 10, QLatin1Char('0')); }

QString recordSet(zetklok::Hands hands)
{
    const zetklok::Reading r = zetklok::reading(hands);
    switch (r.kind) {
    case zetklok::Reading::Kind::Exact: break;
    case zetklok::Reading::Kind::About: return QStringLiteral("ongeveer ") + recordDigits(r.time);
    case zetklok::Reading::Kind::Between:
        return QStringLiteral("tussen %1 en %2").arg(recordDigits(r.time), recordDigits(r.later));
    }
    return recordDigits(r.time);
}

VerslagWriter::VerslagWriter(QByteArray path, QDateTime started, Variant variant, Speler speler,
                             std::function<void(const QString &)> told)
    : m_path(std::move(path))
    , m_started(std::move(started))
    , m_variant(variant)
    , m_speler(std::move(speler))
    , m_told(std::move(told))
{
}

QString VerslagWriter::open()
{
    RecordFile file(m_path, true);
    if (!file.append(headerLine(), {}) || !file.close())
        return QStringLiteral("klokkijken: cannot write the record to %1: %2").arg(shownName(m_path), file.problem());
    m_writing = true;
    return {};
}

void VerslagWriter::write(const Ronde &ronde)
{
    if (!m_writing)
        return;
    const bool right = ronde.vergissing == Vergissing::Geen;
    const QStringList fields{
        stamp(m_started),
        stamp(ronde.at),
        m_variant == Variant::Flanders ? QStringLiteral("be") : QStringLiteral("nl"),
        ronde.activity,
        ronde.level,
        recordDigits(ronde.asked),
        phrase(ronde.asked, m_variant),
        ronde.answer,
        right ? QStringLiteral("goed") : QStringLiteral("fout"),
        recordName(ronde.vergissing, m_variant),
        m_speler.computer,
        m_speler.login,
    };
    // Opened anew for every line, so a file removed, replaced or made read-only while the game
    // runs is noticed, not written on unseen; a removed one does not come back.
    RecordFile file(m_path, false);
    if (!file.append(headerLine(), line(fields)) || !file.close())
        fail(file.problem());
}

void VerslagWriter::fail(const QString &reason)
{
    m_writing = false;
    m_told(QStringLiteral("klokkijken: the record %1 can no longer be written (%2); the game goes on without it")
               .arg(shownName(m_path), reason));
}

} // namespace verder
