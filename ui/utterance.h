// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screens say travels one route. The controls tell it what they show as it changes:
// a label marked for reading (Label::Reading) has new words, the screen brought up buttons that
// answer a question (Button::setQuestion), a key turned a control that says what it shows
// (ValueReading). The words a handler gives are gathered while it runs and told once it has
// run, to every listener: the voice and the screen readers hear the same thing at the same time.
// A handler may set a label twice (a wrong answer overwrites the echo of the answer); what counts
// is the text at its end.

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace ui {

class Button;
class Label;
class ValueReading;

// What one handler made appear, told once it has run.
struct Told {
    // The new words of the marked labels, in the order they were first changed; when only
    // answers came up (the mixed exercise's second step), their question again. Words of a
    // screen that went away in the meantime are left out.
    QString words;
    // Whether a marked label changed or answers came up, whatever their words.
    bool shown = false;
    // Whether answers to a question came up.
    bool asks = false;
    // The controls a key turned, in order, still on show; their words are read when wanted.
    QList<QPointer<ValueReading>> turned;
    // Whether a turn came after every label and answer of the handler.
    bool turnedLast = false;
    // The screen it was said on.
    QPointer<QWidget> screen;
};

namespace utterance {

// What the controls tell as it happens; unmarked labels and buttons that answer nothing are
// left out.
void noteCaption(Label *label);
void noteOffered(Button *button);
void noteTurned(ValueReading *reading);

// A listener for as long as `owner` lives: `hears` says whether it listens now (nothing is
// gathered while no one does), `told` gets what each handler said.
void listen(QObject *owner, std::function<bool()> hears, std::function<void(const Told &)> told);

// Whether a handler's words are gathered and wait for its end, and whether answers to a
// question came up with them.
bool waiting();
bool asks();

} // namespace utterance

} // namespace ui
