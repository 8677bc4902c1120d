// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui::accessibility {

namespace {

bool keyboard = false;

// The keys that move the focus or press what has it. Others (Escape, a refused Alt+F4, a
// stray letter) leave the screen exactly as it was.
bool movesOrPresses(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

void setKeyboardInUse(bool inUse)
{
    if (keyboard == inUse)
        return;
    keyboard = inUse;
    // Only the focused control draws the mark, so only it needs painting again.
    if (QWidget *focused = QApplication::focusWidget())
        focused->update();
}

// Watches every key and mouse press of the program, whichever window it goes to.
class InputWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (movesOrPresses(static_cast<QKeyEvent *>(event)->key()))
                setKeyboardInUse(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            setKeyboardInUse(false);
            break;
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
    QAccessible::installFactory(controlInterface);
    qApp->installEventFilter(new InputWatch(qApp));
}

bool keyboardInUse() { return keyboard; }
void resetKeyboardUse() { setKeyboardInUse(false); }

} // namespace ui::accessibility
