// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timer.h"

namespace ui {

Timer::Timer(QObject *parent, const QString &name, int intervalMs)
    : QObject(parent)
{
    setObjectName(name);
    // A coarse timer drifts by milliseconds per tick; the farewell's length is counted in ticks.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool enabled)
{
    // Enabling a running timer changes nothing, as the screens expect.
    if (enabled && !m_timer.isActive())
        m_timer.start();
    else if (!enabled)
        m_timer.stop();
}

} // namespace ui
