// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/narrator.h"

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/spokentext.h"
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
    connect(&m_afterHandler, &QTimer::timeout, this, &Narrator::sayWhatHappened);
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMs);
    connect(&m_rest, &QTimer::timeout, this, &Narrator::readRestingButton);
    m_turnRest.setSingleShot(true);
    m_turnRest.setInterval(restMs);
    connect(&m_turnRest, &QTimer::timeout, this, &Narrator::readTurnedControl);
    // Screens already up (the entry screen) are watched now; the others when they first show.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (isScreen(w))
            watchScreen(w);
    qApp->installEventFilter(this);
}

Narrator::~Narrator() { qApp->removeEventFilter(this); }

void Narrator::watchScreen(QWidget *screen)
{
    if (m_watched.contains(screen))
        return;
    m_watched.insert(screen);
    connect(screen, &QObject::destroyed, this, [this, screen] { m_watched.remove(screen); });
    for (ui::Label *label : screen->findChildren<ui::Label *>())
        connect(label, &ui::Label::captionChanged, this, [this, label] { noteCaption(label); });
    for (ui::Button *button : screen->findChildren<ui::Button *>())
        connect(button, &ui::Button::offered, this, [this, button] { noteOffered(button); });
    for (ui::ValueReading *reading : screen->findChildren<ui::ValueReading *>())
        connect(reading, &ui::ValueReading::turned, this, [this, reading] { noteTurned(reading); });
}

bool Narrator::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (isScreen(widget)) {
            watchScreen(widget);
            if (!isSpoken(widget))
                silence();
        }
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

void Narrator::noteCaption(ui::Label *label)
{
    if (label->reading() == ui::Label::Reading::None)
        return;
    m_utterance.noteCaption(label);
    m_afterHandler.start();
    // What the screen says now (a verdict on the clock as turned) says more than the turn did.
    m_turnRest.stop();
}

void Narrator::noteOffered(ui::Button *button)
{
    m_utterance.noteOffered(button);
    m_afterHandler.start();
    m_turnRest.stop();
}

// A held key or quick presses: only the last turn is read, once the keys rest.
void Narrator::noteTurned(ui::ValueReading *reading)
{
    if (!isSpoken(reading->control()->window()))
        return;
    m_turned = reading;
    m_turnRest.start();
}

void Narrator::noteFocus(ui::Button *button)
{
    if (!isSpoken(button->window()))
        return;
    m_focused = button;
    m_afterHandler.start();
}

// One handler may move the focus on the way: a verdict or a question wins over a button that
// took the focus.
void Narrator::sayWhatHappened()
{
    QString text = m_utterance.take();
    if (text.isEmpty() && m_focused && m_focused->isVisible())
        text = ui::spokenText(m_focused->caption());
    m_focused = nullptr;
    if (!text.isEmpty())
        m_speaker.say(text);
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
    m_utterance.clear();
    m_focused = nullptr;
    m_speaker.stop();
}

} // namespace voice
