// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one handler of a screen gives to be read aloud, gathered while it runs and said once
// it has run: the new words of the labels marked for reading (Label::Reading), in the order
// they were first changed. A handler may set a label twice (a wrong answer overwrites the echo
// of the answer); what counts is the text at its end. The voice and the screen readers both
// read from it, so they say the same. A control turned by a key (ValueReading) adds what it
// shows now, after the labels.

#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

namespace ui {

class Button;
class Label;
class ValueReading;

class Utterance {
public:
    // A label's caption changed; unmarked labels are left out.
    void noteCaption(Label *label);
    // The screen brought up a button that answers a question (Button::setQuestion).
    void noteOffered(Button *button);
    // A key turned a control that says what it shows.
    void noteTurned(ValueReading *reading);

    bool isEmpty() const { return m_changed.isEmpty() && m_asked.isEmpty() && m_turned.isEmpty(); }
    // Whether the screen brought up answers to a question on the way.
    bool asks() const { return !m_asked.isEmpty(); }
    // The screen the words are on.
    QWidget *screen() const;
    // The words to say, and forgets them. Answer buttons that come up while no marked label
    // changes (the mixed exercise's second step) have their question read again.
    QString take();
    void clear();

private:
    QList<QPointer<Label>> m_changed;
    QList<QPointer<Label>> m_asked;
    QList<QPointer<ValueReading>> m_turned;
};

} // namespace ui
