// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/narrator.h"

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/spokentext.h"
#include "ui/utterance.h"
#include "ui/valuereading.h"

#include <QApplication>
#include <QFocusEvent>

namespace voice {

namespace {

bool isScreen(const QWidget *w) { return w && w->isWindow() && qobject_cast<const ui::Form *>(w); }

// Buttons are read on every screen but a silent one.
bool isSpoken(const QWidget *window)
{
    const auto *screen = qobject_cast<const ui::Form *>(window);
    return screen && !screen->isSilent();
}

// A screen with labels that are read: leaving it stops the voice, for what it said is gone.
bool readsAloud(const QWidget *screen)
{
    for (const ui::Label *label : screen->findChildren<ui::Label *>())
        if (label->reading() != ui::Label::Reading::None)
            return true;
    return false;
}

} // namespace

Narrator::Narrator(Speaker &speaker, QObject *parent)
    : QObject(parent)
    , m_speaker(speaker)
{
    m_afterHandler.setSingleShot(true);
    m_afterHandler.setInterval(0);
    connect(&m_afterHandler, &QTimer::timeout, this, &Narrator::readFocusedButton);
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMs);
    connect(&m_rest, &QTimer::timeout, this, &Narrator::readRestingButton);
    m_turnRest.setSingleShot(true);
    m_turnRest.setInterval(restMs);
    connect(&m_turnRest, &QTimer::timeout, this, &Narrator::readTurnedControl);
    ui::utterance::listen(this, [] { return true; }, [this](const ui::Told &told) { hear(told); });
    qApp->installEventFilter(this);
}

Narrator::~Narrator() { qApp->removeEventFilter(this); }

bool Narrator::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (isScreen(widget) && !isSpoken(widget))
            silence();
        break;
    case QEvent::Hide:
        if (isScreen(widget) && readsAloud(widget))
            silence();
        else if (widget == m_hovered)
            m_rest.stop();
        break;
    case QEvent::Enter:
        if (auto *button = qobject_cast<ui::Button *>(widget); button && isSpoken(button->window())) {
            m_hovered = button;
            m_rest.start();
        }
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
        if (widget == m_hovered)
            m_rest.stop();
        break;
    case QEvent::FocusIn:
        if (auto *button = qobject_cast<ui::Button *>(widget)) {
            // A click's own focus is not read: the click speaks for itself.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
                noteFocus(button);
        }
        break;
    default:
        break;
    }
    return false;
}

// What a screen says now (a verdict on the clock as turned) says more than a turn before it;
// a held key or quick presses: only the last turn is read, once the keys rest.
void Narrator::hear(const ui::Told &told)
{
    const ui::ValueReading *last = told.turned.isEmpty() ? nullptr : told.turned.last().data();
    if (told.turnedLast && last && isSpoken(last->control()->window())) {
        m_turned = told.turned.last();
        m_turnRest.start();
    } else if (told.shown) {
        m_turnRest.stop();
    }
    // A handler may move the focus on the way: a verdict or a question wins over a button that
    // took the focus.
    QString text = told.words;
    if (text.isEmpty() && m_focused && m_focused->isVisible())
        text = ui::spokenText(m_focused->caption());
    m_focused = nullptr;
    m_afterHandler.stop();
    if (!text.isEmpty())
        m_speaker.say(text);
}

void Narrator::noteFocus(ui::Button *button)
{
    if (!isSpoken(button->window()))
        return;
    m_focused = button;
    m_afterHandler.start();
}

void Narrator::readFocusedButton()
{
    // The handler's words are on their way; they take the focus with them.
    if (ui::utterance::waiting())
        return;
    if (m_focused && m_focused->isVisible()) {
        const QString text = ui::spokenText(m_focused->caption());
        if (!text.isEmpty())
            m_speaker.say(text);
    }
    m_focused = nullptr;
}

void Narrator::readRestingButton()
{
    // Leaving, pressing or hiding the button stopped the rest timer: the pointer is still on it.
    if (m_hovered && m_hovered->isVisible()) {
        const QString text = ui::spokenText(m_hovered->caption());
        if (!text.isEmpty())
            m_speaker.say(text);
    }
}

void Narrator::readTurnedControl()
{
    if (m_turned && m_turned->control()->isVisible()) {
        const QString text = m_turned->words();
        if (!text.isEmpty())
            m_speaker.say(text);
    }
    m_turned = nullptr;
}

void Narrator::silence()
{
    m_afterHandler.stop();
    m_rest.stop();
    m_turnRest.stop();
    m_turned = nullptr;
    m_focused = nullptr;
    m_speaker.stop();
}

} // namespace voice
