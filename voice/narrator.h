// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the screens aloud from outside: it listens to what the screens say (ui/utterance.h:
// what a handler made appear, told once it has run, as screen readers hear it) and to the
// buttons (entered, left or focused), and decides what to say. The screens only mark, where
// they build them, which labels are read (Label::setReading), which buttons answer a question
// (Button::setQuestion), which controls say what they show when turned (ValueReading) and which
// screen stays silent (Form::setSilent).

#include "voice/speaker.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;
namespace ui {
class Button;
struct Told;
class ValueReading;
} // namespace ui

namespace voice {

class Narrator : public QObject {
    Q_OBJECT
public:
    // How long the pointer rests on a button before its caption is read, and the keys on a
    // control they turn before what it shows is read.
    static constexpr int restMs = 500;

    explicit Narrator(Speaker &speaker, QObject *parent = nullptr);
    ~Narrator() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hear(const ui::Told &told);
    void noteFocus(ui::Button *button);
    void readFocusedButton();
    void readRestingButton();
    void readTurnedControl();
    void silence();

    Speaker &m_speaker;
    // A button the keys gave the focus, read once its handler has run unless the handler said
    // something.
    QTimer m_afterHandler;
    QPointer<ui::Button> m_focused;
    // The button the pointer rests on.
    QTimer m_rest;
    QPointer<ui::Button> m_hovered;
    // The control the keys turned last, read when they rest.
    QTimer m_turnRest;
    QPointer<ui::ValueReading> m_turned;
};

} // namespace voice
