// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard.h"

#include "ui/screenreaders.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <limits>

namespace ui::keyboard {

namespace {

constexpr char usesArrowsProperty[] = "usesArrows";

bool keyboard = false;

bool isArrow(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// The keys that move the focus or press what has it. Others (Escape, a refused Alt+F4, a
// stray letter) leave the screen exactly as it was.
bool movesOrPresses(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return isArrow(key);
    }
}

void setInUse(bool inUse)
{
    if (keyboard == inUse)
        return;
    keyboard = inUse;
    // Only the focused control draws the mark, so only it needs painting again.
    if (QWidget *focused = QApplication::focusWidget())
        focused->update();
}

// The arrow rule is for the program's own controls. Qt's menu bar on the backdrop keeps Qt's
// keys: after Alt, Down opens its menu (an open menu is a window, and keeps its keys anyway).
bool followsArrowRule(const QWidget *control)
{
    return !control->isWindow() && !qobject_cast<const QMenuBar *>(control) && !usesArrows(control);
}

bool canTakeFocus(const QWidget *w, const QWidget *screen)
{
    return w->window() == screen && w != screen && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
        && w->isVisibleTo(screen);
}

// The nearest control whose centre lies that way; a step aside counts double, so Up and Down
// stay in a column and Left and Right in a row while there is one.
void focusNearest(QWidget *from, int key)
{
    QWidget *screen = from->window();
    const QPointF start = QRectF(from->mapTo(screen, QPoint(0, 0)), from->size()).center();
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    QWidget *best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    for (QWidget *other : screen->findChildren<QWidget *>()) {
        if (other == from || !canTakeFocus(other, screen))
            continue;
        const QPointF d = QRectF(other->mapTo(screen, QPoint(0, 0)), other->size()).center() - start;
        const double ahead = (vertical ? d.y() : d.x()) * (key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1);
        const double aside = std::abs(vertical ? d.x() : d.y());
        if (ahead <= 0)
            continue;
        const double score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = other;
        }
    }
    if (best)
        best->setFocus(Qt::TabFocusReason);
}

// Qt moves the focus on from a hidden control only when another one can take it. Left on a
// hidden control, the focus would still take Enter and Space and press what the pupil cannot see.
void focusLeftOnHidden(QWidget *hidden)
{
    hidden->clearFocus();
    if (!keyboard)
        return;
    // A keyboard user must not be left without a focus when the handler shows other controls
    // after hiding this one: once it is done, the focus goes on in tab order.
    QTimer::singleShot(0, hidden->window(), [from = QPointer<QWidget>(hidden)] {
        if (!from || from->window()->focusWidget())
            return;
        QWidget *screen = from->window();
        for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
            if (canTakeFocus(w, screen)) {
                screenreaders::focusOnAfterHidden(w);
                return;
            }
        }
    });
}

// Watches every key and mouse press of the program, whichever window it goes to.
class KeyboardWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (movesOrPresses(key))
                setInUse(true);
            // Seen once for the window and once for each control it passes through; only the
            // control with the focus moves it, and only when it does not turn with the arrows.
            auto *control = qobject_cast<QWidget *>(watched);
            if (isArrow(key) && control && control->hasFocus() && followsArrowRule(control)) {
                focusNearest(control, key);
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            setInUse(false);
            break;
        case QEvent::HideToParent: {
            // Sent as the last step of hiding a control, after Qt has tried to move its focus on.
            auto *control = qobject_cast<QWidget *>(watched);
            if (control && !control->isWindow() && control->hasFocus())
                focusLeftOnHidden(control);
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new KeyboardWatch(qApp));
    screenreaders::watchFocus();
}

bool inUse() { return keyboard; }

void setUsesArrows(QWidget *control, bool uses)
{
    install();
    control->setProperty(usesArrowsProperty, uses);
}

bool usesArrows(const QWidget *control) { return control->property(usesArrowsProperty).toBool(); }

} // namespace ui::keyboard
