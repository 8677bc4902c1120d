// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A timer with a millisecond interval and an enabled switch; ticks arrive on the UI thread.

#include <QObject>
#include <QTimer>

namespace ui {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject *parent, const QString &name, int intervalMs);
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

signals:
    void tick();

private:
    QTimer m_timer;
};

} // namespace ui
