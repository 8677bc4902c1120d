// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/verslag.h"

namespace app {

Verslag::Verslag(const Options &options, const QDateTime &started, std::function<void(const QString &)> told)
{
    if (options.verder && !options.verslag.isEmpty())
        m_writer.emplace(options.verslag, started, options.variant, std::move(told));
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

} // namespace app
