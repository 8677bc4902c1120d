// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form.h"

#include "ui/colors.h"
#include "ui/screenfit.h"
#include "ui/screenreaders.h"
#include "ui/stacking.h"
#include "ui/units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace ui {

namespace {
// Which of our windows counts as active, as the program sees it. Window managers report
// activation late and also on returns from other programs; this tells them apart.
QPointer<QWidget> g_active;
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

// The screen a window shows on: the program's chosen one where it scales itself.
static const QScreen *screenOf(const QWidget *window)
{
    if (const QScreen *home = homeScreen())
        return home;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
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
    screenreaders::nameScreen(this, caption);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, system::buttonFace);
    setPalette(p);

    const QSize client(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    if (style == FrameStyle::FixedDialogNoCaption) {
        // Without the title hint it gets only a border.
        setWindowFlags(borderOnlyWindowType() | Qt::CustomizeWindowHint);
        setFixedSize(client);
    } else {
        setWindowFlags(titledWindowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint);
        resize(client);
        // Window managers take a base size given without a minimum as the minimum too (below):
        // the pupil may still make the screen smaller, as where the program is not scaled.
        setMinimumSize(1, 1);
    }
}

void Form::showForm()
{
    // A hidden screen gave back its window; the next is made on the program's screen, also where
    // there are several X screens (each with its own origin, so the place alone does not tell).
    if (QScreen *home = homeScreen())
        setScreen(home);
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
    const QRect desk = centringArea(screenOf(this));
    move(desk.x() + twipsToPixels(twips), y());
}

void Form::setTop(float twips)
{
    m_top = twips;
    const QRect desk = centringArea(screenOf(this));
    move(x(), desk.y() + twipsToPixels(twips));
}

void Form::centre()
{
    const QSize area = centringArea(screenOf(this)).size(), outerSize = frameGeometry().size();
    const QSizeF desktop(pixelsToTwips(area.width()), pixelsToTwips(area.height()));
    const QSizeF outer(pixelsToTwips(outerSize.width()), pixelsToTwips(outerSize.height()));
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
    case QEvent::WindowActivate:
        if (isVisible())
            noteActivated(this);
        break;
    case QEvent::WinIdChange:
        // Where Qt scales, it asks the window manager for sizes in steps of whole device pixels
        // per logical pixel (2 x 2 near a factor of 2) from a base of -1 logical pixel, and window
        // managers round the size asked down onto those steps (1571 x 1047 became 1570 x 1046).
        // The window is made anew at each showing from the size it had, so each showing came a
        // step smaller than the last. With the window's own size as the base the size asked is
        // on a step. This runs once the window is made, before it is mapped.
        if (QWindow *window = windowHandle(); window && internalWinId())
            window->setBaseSize(size());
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
    keepScreensInFrontOf(this);
}

bool MainWindow::event(QEvent *event)
{
    // A disabled backdrop cannot become the active window of the program.
    if (event->type() == QEvent::WindowActivate && isEnabled())
        noteActivated(this);
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (isEnabled())
        emit closeRequested();
}

} // namespace ui
