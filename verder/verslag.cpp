// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/verslag.h"

#include "verder/zinnen.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace verder {

namespace {

const QString header = QStringLiteral(
    "gestart;tijdstip;taal;oefening;niveau;gevraagd;gevraagd in woorden;antwoord;goed of fout;soort fout");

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

// Appending seeks to the end, which a device or a pipe (/dev/stdout) has not: Qt would warn
// on stderr at every line. Writing there appends anyway.
QIODevice::OpenMode appending(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::Append;
}

} // namespace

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

VerslagWriter::VerslagWriter(QString path, QDateTime started, Variant variant, std::function<void(const QString &)> told)
    : m_path(std::move(path))
    , m_started(std::move(started))
    , m_variant(variant)
    , m_told(std::move(told))
{
}

QString VerslagWriter::open()
{
    QFile file(m_path);
    const auto cannot = [this](const QString &reason) {
        return QStringLiteral("klokkijken: cannot write the record to %1: %2").arg(m_path, reason);
    };
    if (!file.open(appending(m_path)))
        return cannot(file.errorString());
    if (file.size() == 0) {
        const QByteArray bytes = line(header.split(u';'));
        if (file.write(bytes) != bytes.size() || !file.flush())
            return cannot(file.errorString());
    }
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
    };
    QString problem;
    if (!append(line(fields), &problem))
        fail(problem);
}

bool VerslagWriter::append(const QByteArray &bytes, QString *problem)
{
    // Opened anew for every line, so a file removed or made read-only while the game runs
    // is noticed, not written on unseen; ExistingOnly keeps a removed one from coming back.
    QFile file(m_path);
    if (!file.open(appending(m_path) | QIODevice::ExistingOnly)
        || file.write(bytes) != bytes.size() || !file.flush()) {
        *problem = file.errorString();
        return false;
    }
    return true;
}

void VerslagWriter::fail(const QString &reason)
{
    m_writing = false;
    m_told(QStringLiteral("klokkijken: the record %1 can no longer be written (%2); the game goes on without it")
               .arg(m_path, reason));
}

} // namespace verder
