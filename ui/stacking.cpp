// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/stacking.h"

#include "ui/form.h"
#include "ui/platform.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace ui {

namespace {

// Maps a screen anew, the one way a Wayland client has to bring its window back in front.
void remap(Form *form)
{
    const bool active = activeWindowOfProgram() == form;
    form->hide();
    form->show();
    if (active)
        form->activateWindow();
}

// Watches the backdrop and, through the application, every screen as it is shown.
class ScreenStacking : public QObject {
public:
    explicit ScreenStacking(MainWindow *backdrop) : QObject(backdrop), m_backdrop(backdrop)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // Sent after the window is made and before it is mapped.
            if (watched == m_backdrop)
                backdropShown();
            else if (auto *form = qobject_cast<Form *>(watched))
                screenShown(form);
        } else if (event->type() == QEvent::WindowActivate && watched == m_backdrop && m_adoptWhenActivated) {
            m_adoptWhenActivated = false;
            QMetaObject::invokeMethod(this, [this] { adopt(Adopt::All); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    enum class Adopt { Orphans, All };

    QWindow *backdropWindow() const { return m_backdrop->isVisible() ? m_backdrop->windowHandle() : nullptr; }

    void screenShown(Form *form)
    {
        QWindow *window = form->windowHandle();
        if (!window)
            return;
        // The compositor learns of the parent only when a window is mapped.
        if (QWindow *parent = backdropWindow())
            window->setTransientParent(parent);
        if (!onWayland())
            return;
        // Qt's own frame on Wayland offers minimise whatever the flags say, and tells the window,
        // not the widget. The compositor hides a minimised window and offers no way back but a new
        // map. A screen mapped again keeps its window: it is watched once.
        QObject::disconnect(window, &QWindow::windowStateChanged, form, nullptr);
        connect(window, &QWindow::windowStateChanged, form, [form](Qt::WindowState state) {
            if (state != Qt::WindowMinimized)
                return;
            QMetaObject::invokeMethod(
                form,
                [form] {
                    form->setWindowState(Qt::WindowNoState);
                    if (form->isVisible())
                        remap(form);
                },
                Qt::QueuedConnection);
        });
    }

    void backdropShown()
    {
        if (onWayland()) {
            QMetaObject::invokeMethod(this, [this] { adopt(Adopt::Orphans); }, Qt::QueuedConnection);
            return;
        }
        // Weston's X11 window manager names a parent only if it has the parent's surface by then,
        // and puts a window mapped before the backdrop under it: the screens are mapped again once
        // the compositor activates the backdrop, which shows that it has it. A window manager that
        // activates nothing keeps the backdrop below itself; there the screens are given their
        // parent a moment later.
        m_adoptWhenActivated = true;
        QTimer::singleShot(1000, this, [this] { adopt(Adopt::Orphans); });
    }

    // A screen shown before the backdrop (the entry screen at start-up) had no parent to name;
    // mapped again, it takes the backdrop as its parent and comes in front of it.
    void adopt(Adopt which)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<Form *>(window);
            if (form && form->isVisible() && form->windowHandle()
                && (which == Adopt::All || form->windowHandle()->transientParent() != backdropWindow()))
                remap(form);
        }
    }

    MainWindow *m_backdrop;
    bool m_adoptWhenActivated = false;
};

} // namespace

Qt::WindowType borderOnlyWindowType() { return onXWayland() ? Qt::Dialog : Qt::Tool; }

Qt::WindowType titledWindowType() { return onXWayland() ? Qt::Dialog : Qt::Window; }

void showAsBoard(QWidget *backdrop, QScreen *board)
{
    backdrop->setScreen(board);
    backdrop->move(board->geometry().center() - backdrop->rect().center());
    backdrop->setWindowFlag(Qt::FramelessWindowHint);
    backdrop->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    backdrop->showMaximized();
}

void keepScreensInFrontOf(MainWindow *backdrop)
{
    if (onWayland() || onXWayland())
        new ScreenStacking(backdrop);
}

} // namespace ui
