// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the process once each of the named windows has painted for the first time, so a
// run under callgrind counts the start-up up to the first picture and no tear-down.
// Windows are known by object name, so it can be set up before they exist.

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace bench {

class ExitAfterFirstPaint : public QObject {
public:
    explicit ExitAfterFirstPaint(std::initializer_list<QString> windowNames)
        : m_waiting(windowNames)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        // A window that its children cover whole gets no paint of its own: any paint inside counts.
        // The rest of the pass follows at once; leave when it is over.
        const QWidget *window = static_cast<QWidget *>(watched)->window();
        if (m_waiting.remove(window->objectName()) && m_waiting.isEmpty())
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        return false;
    }

private:
    QSet<QString> m_waiting;
};

} // namespace bench
