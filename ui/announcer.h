// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells screen readers what a screen reads aloud, without moving the focus: once a handler has
// run, the words the voice says of it (ui/utterance.h), once. Opening a screen tells nothing;
// the screen reader reads its title and its focused button by itself.

#include <QWidget>

namespace ui {

class Button;
class Label;
class ValueReading;

// Where a screen's announcements come from: a child of the screen that paints nothing, takes
// no focus and is never a window of its own (a window would change stacking and focus). It is
// the one place that decides how an announcement reaches the screen reader.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    // The screen's announcer, made when first needed.
    static Announcer *of(QWidget *screen);

    void announce(const QString &text);
    QString text() const { return m_text; }  // the words last announced

signals:
    void announced(const QString &text);

private:
    explicit Announcer(QWidget *screen);

    QString m_text;
};

namespace announcements {

// What the controls tell as it happens, while a screen reader listens: a label's caption
// changed; the screen brought up a button that answers a question; a key turned a control
// that says what it shows.
void noteCaption(Label *label);
void noteOffered(Button *button);
void noteTurned(ValueReading *reading);

// Whether a handler gave words to read that wait to be told (from the handler's end until they
// are) and brought up no answers with them: a verdict, for one, and not a question.
bool verdictWaiting();

// Whether a screen reader listens. A test without one plays one with setListening(true).
bool listening();
void setListening(bool on);

} // namespace announcements

} // namespace ui
