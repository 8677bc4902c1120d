// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form.h"

#include "ui/colors.h"
#include "ui/platform.h"
#include "ui/units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace ui {

namespace {
// Which of our windows counts as active, as the program sees it. Window managers report
// activation late and also on returns from other programs; this tells them apart.
QPointer<QWidget> g_active;

// Wayland lets no client stack its own windows: a screen stays in front of the backdrop only as
// the backdrop's transient child, which the compositor keeps above it and places over it. It
// stays a top-level window of its own. The same holds on XWayland, where the compositor is the
// X11 window manager too (weston's ignores "keep below"). On X servers of their own the window
// manager's stacking stays as it is.
QPointer<MainWindow> g_backdrop;

bool stackedByCompositor() { return onWayland() || onXWayland(); }

QWindow *backdropWindow()
{
    return g_backdrop && g_backdrop->isVisible() ? g_backdrop->windowHandle() : nullptr;
}

// The compositor learns of the parent only when a window is mapped.
void parentToBackdrop(Form *form)
{
    if (QWindow *parent = backdropWindow())
        form->windowHandle()->setTransientParent(parent);
}

// Maps a screen anew, the one way a Wayland client has to bring its window back in front.
void remap(Form *form)
{
    const bool active = g_active == form;
    form->hide();
    form->show();
    if (active)
        form->activateWindow();
}
} // namespace

QWidget *activeWindowOfProgram() { return g_active.data(); }

void noteActivated(QWidget *window)
{
    if (window == g_active)
        return;
    g_active = window;
    if (auto *form = qobject_cast<Form *>(window))
        form->runActivate();
}

QPointF centredPosition(QSizeF desktopTwips, QSizeF outerTwips)
{
    const float left = (float(desktopTwips.width()) - float(outerTwips.width())) / 2.0f;
    const float top = (float(desktopTwips.height()) - float(outerTwips.height())) / 2.0f;
    return {left, top};
}

Form::Form(const QString &name, const QString &caption, int clientWidthTwips, int clientHeightTwips, FrameStyle style)
    : QWidget(nullptr)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAccessibleName(caption);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, system::buttonFace);
    setPalette(p);

    const QSize client(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    if (style == FrameStyle::FixedDialogNoCaption) {
        // A tool window stays out of the taskbar and above the backdrop; without the
        // title hint it gets only a border. Weston's X11 window manager (weston 14) crashes the
        // whole session when such a utility window is raised and then activated; a dialog
        // keeps the same place above the backdrop and out of the taskbar there.
        setWindowFlags((onXWayland() ? Qt::Dialog : Qt::Tool) | Qt::CustomizeWindowHint);
        setFixedSize(client);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint);
        resize(client);
    }
}

void Form::showForm()
{
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
        emit loaded();
    }
    show();
    raise();
    activateWindow();
    noteActivated(this);
}

void Form::hideForm()
{
    hide();
    if (g_active == this)
        g_active = nullptr;
    // A hidden screen keeps its controls and state, but not its window-system window and
    // the window-sized drawing buffer behind it; the next show makes them anew.
    destroy(true, false);
}

void Form::runActivate()
{
    Form_Activate();
    emit activated();
}

void Form::setLeft(float twips)
{
    m_left = twips;
    const QRect desk = screen() ? screen()->geometry() : QRect();
    move(desk.x() + twipsToPixels(twips), y());
}

void Form::setTop(float twips)
{
    m_top = twips;
    const QRect desk = screen() ? screen()->geometry() : QRect();
    move(x(), desk.y() + twipsToPixels(twips));
}

void Form::centre()
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSizeF desktop = QSizeF(s->geometry().size()) * twipsPerPixel;
    const QSizeF outer = QSizeF(frameGeometry().size()) * twipsPerPixel;
    const QPointF pos = centredPosition(desktop, outer);
    setLeft(float(pos.x()));
    setTop(float(pos.y()));
    // Until the window manager has framed the window its outer size is its inner size;
    // centre once more when the frame is known.
    const QRect frame = frameGeometry(), client = geometry();
    m_recentreWhenFramed = !(frame.contains(client) && frame.size() != client.size());
}

bool Form::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Sent after the window is made and before it is mapped.
        if (stackedByCompositor() && windowHandle())
            parentToBackdrop(this);
        if (onWayland() && windowHandle()) {
            // Qt's own frame on Wayland offers minimise whatever the flags say, and tells the
            // window, not the widget.
            connect(windowHandle(), &QWindow::windowStateChanged, this, &Form::windowStateChanged,
                    Qt::UniqueConnection);
        }
        break;
    case QEvent::WindowActivate:
        if (isVisible())
            noteActivated(this);
        break;
    case QEvent::WindowStateChange:
        // These screens have no minimise or maximise; some window managers (openbox) offer
        // them anyway. A minimised screen would leave the pupil alone with the disabled backdrop.
        if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            QMetaObject::invokeMethod(this, [this] { setWindowState(Qt::WindowNoState); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    if (m_recentreWhenFramed && isVisible()
        && (event->type() == QEvent::Paint || event->type() == QEvent::Move || event->type() == QEvent::WindowActivate)) {
        // Window managers frame a window after it is shown, and some (openbox) without moving
        // it, so the outer size is known only by its first paint or activation. Before the frame
        // is published Qt may report nonsense; the centre is corrected once, by the first
        // activation at the latest, so the screen never jumps later under the pupil's hand.
        const QRect outer = frameGeometry(), inner = geometry();
        if (outer.contains(inner) && outer.size() != inner.size()) {
            centre();
            m_recentreWhenFramed = false;
        } else if (event->type() == QEvent::WindowActivate) {
            m_recentreWhenFramed = false;
        }
    }
    return QWidget::event(event);
}

void Form::windowStateChanged(Qt::WindowState state)
{
    // The compositor hides a minimised window and offers no way back but a new map.
    if (state == Qt::WindowMinimized)
        QMetaObject::invokeMethod(
            this,
            [this] {
                setWindowState(Qt::WindowNoState);
                if (isVisible())
                    remap(this);
            },
            Qt::QueuedConnection);
}

void Form::closeEvent(QCloseEvent *event)
{
    // A frame close never destroys a screen: it is refused, or taken as the screen's own way out.
    event->ignore();
    frameClose();
}

MainWindow::MainWindow(const QString &name, const QString &caption)
{
    setObjectName(name);
    setWindowTitle(caption);
    // Window managers raise a clicked window even while Qt has it disabled; the
    // backdrop must never come in front of the screen in use.
    setWindowFlag(Qt::WindowStaysOnBottomHint);
    g_backdrop = this;
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Show && onWayland())
        QMetaObject::invokeMethod(this, [this] { adoptScreens(Adopt::Orphans); }, Qt::QueuedConnection);
    if (event->type() == QEvent::Show && onXWayland()) {
        // Weston's X11 window manager names a parent only if it has the parent's surface by
        // then, and puts a window mapped before the backdrop under it: the screens are mapped
        // again once the compositor activates the backdrop, which shows that it has it. A window
        // manager that activates nothing keeps the backdrop below itself; there the screens are
        // given their parent a moment later.
        m_adoptWhenMapped = true;
        QTimer::singleShot(1000, this, [this] { adoptScreens(Adopt::Orphans); });
    }
    if (event->type() == QEvent::WindowActivate && m_adoptWhenMapped) {
        m_adoptWhenMapped = false;
        QMetaObject::invokeMethod(this, [this] { adoptScreens(Adopt::All); }, Qt::QueuedConnection);
    }
    // A disabled backdrop cannot become the active window of the program.
    if (event->type() == QEvent::WindowActivate && isEnabled())
        noteActivated(this);
    return QMainWindow::event(event);
}

void MainWindow::adoptScreens(Adopt which)
{
    // A screen shown before the backdrop (the entry screen at start-up) had no parent to name;
    // mapped again, it takes the backdrop as its parent and comes in front of it.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<Form *>(window);
        if (form && form->isVisible() && form->windowHandle()
            && (which == Adopt::All || form->windowHandle()->transientParent() != backdropWindow()))
            remap(form);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (isEnabled())
        emit closeRequested();
}

} // namespace ui
