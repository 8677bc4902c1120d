// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the screens aloud from outside: it listens to what the controls already tell
// (a label marked for reading changed, answer buttons came up, a button entered, left or
// focused, a control turned by a key) and decides what to say. The screens only mark, where
// they build them, which labels are read (Label::setReading), which buttons answer a question
// (Button::setQuestion), which controls say what they show when turned (ValueReading) and which
// screen stays silent (Form::setSilent).

#include "ui/utterance.h"
#include "voice/speaker.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

class QWidget;
namespace ui {
class Button;
class Label;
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
    void watchScreen(QWidget *screen);
    void noteCaption(ui::Label *label);
    void noteOffered(ui::Button *button);
    void noteFocus(ui::Button *button);
    void noteTurned(ui::ValueReading *reading);
    void sayWhatHappened();
    void readRestingButton();
    void readTurnedControl();
    void silence();

    Speaker &m_speaker;
    QSet<QWidget *> m_watched;
    // What one handler changed, said together once it has run to its end.
    QTimer m_afterHandler;
    ui::Utterance m_utterance;
    QPointer<ui::Button> m_focused;
    // The button the pointer rests on.
    QTimer m_rest;
    QPointer<ui::Button> m_hovered;
    // The control the keys turned last, read when they rest.
    QTimer m_turnRest;
    QPointer<ui::ValueReading> m_turned;
};

} // namespace voice
