#include "ui/form.h"

#include "ui/colors.h"
#include "ui/units.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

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
        // title hint it gets only a border.
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint);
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
    m_recentreWhenFramed = frameGeometry().size() == geometry().size();
}

void Form::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_recentreWhenFramed && isVisible() && frameGeometry().size() != geometry().size()) {
        m_recentreWhenFramed = false;
        centre();
        m_recentreWhenFramed = false;
    }
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && isVisible())
        noteActivated(this);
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
