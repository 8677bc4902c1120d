// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/verslag.h"

#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

namespace app {

Verslag::Verslag(const Options &options, const QDateTime &started, std::function<void(const QString &)> told)
{
    if (!options.verder || options.verslag.isEmpty())
        return;
    const QByteArray login = loginName();
    m_writer.emplace(recordPath(options.verslag, login), started, options.variant,
                     verder::Speler{QSysInfo::machineHostName(), QString::fromUtf8(login)}, std::move(told));
}

QString Verslag::open() { return m_writer ? m_writer->open() : QString(); }

void Verslag::follow(verder::Oefening &oefening)
{
    if (!m_writer || !m_writer->writing())
        return;
    oefening.setRecord([this](verder::Ronde ronde) {
        // A round that carries no time of its own is answered now.
        if (!ronde.at.isValid())
            ronde.at = QDateTime::currentDateTime();
        m_writer->write(ronde);
    });
}

QByteArray loginName()
{
    // The account, not $USER or $LOGNAME, which a start-up script may have set to anything.
    const uid_t uid = getuid();
    const passwd *account = getpwuid(uid);
    return account && account->pw_name && *account->pw_name ? QByteArray(account->pw_name) : QByteArray::number(uid);
}

QByteArray recordPath(const QByteArray &given, const QByteArray &login)
{
    QByteArray path;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const char next = i + 1 < given.size() ? given.at(i + 1) : '\0';
        if (given.at(i) == '%' && next == 'u') {
            path += login;
            ++i;
        } else if (given.at(i) == '%' && next == '%') {
            path += '%';
            ++i;
        } else {
            path += given.at(i);
        }
    }
    return path;
}

} // namespace app
