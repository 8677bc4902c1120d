// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen reader for the headless tests. While it lives, Qt's accessibility is on, as when a
// reader has registered on the bus, and what the program sends the reader to speak wherever the
// focus is (an announcement) is written down, in order, as the reader would say it.

#include "ui/keyboard.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <utility>

namespace testsupport {

class ScreenReader {
public:
    ScreenReader()
    {
        // The program's own handler of what goes to readers comes first; this one listens behind it.
        ui::keyboard::install();
        self = this;
        m_previous = QAccessible::installUpdateHandler(record);
        setActive(true);
    }
    ~ScreenReader()
    {
        setActive(false);
        QAccessible::installUpdateHandler(m_previous);
        self = nullptr;
    }
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    // What it was given to speak since it was last asked, once words on their way have come.
    QStringList heard()
    {
        if (m_heard.isEmpty())
            (void)QTest::qWaitFor([this] { return !m_heard.isEmpty(); }, 500);
        QTest::qWait(100);
        return std::exchange(m_heard, {});
    }
    // The same, without waiting: what it has been given so far.
    QStringList heardSoFar() const { return m_heard; }

private:
    static void setActive(bool on)
    {
        if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(on);
    }

    // What a reader speaks of an event, whatever the focus: an announcement, and before Qt 6.8,
    // which has none, a notification that shows.
    static QString spoken(QAccessibleEvent *event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            return static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#else
        if (event->type() == QAccessible::ObjectShow) {
            QAccessibleInterface *iface = event->accessibleInterface();
            if (iface && iface->role() == QAccessible::Notification)
                return iface->text(QAccessible::Name);
        }
#endif
        return {};
    }

    static void record(QAccessibleEvent *event)
    {
        if (!self)
            return;
        if (const QString words = spoken(event); !words.isEmpty())
            self->m_heard << words;
        // On to the program's handler, which may put itself back in place of this one.
        QAccessible::installUpdateHandler(self->m_previous);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(record);
    }

    static inline ScreenReader *self = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    QStringList m_heard;
};

} // namespace testsupport
