// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells screen readers what the screens say (ui/utterance.h), without moving the focus: what a
// handler gave to read, once it has run, once. Opening a screen tells nothing; the screen reader
// reads its title and its focused button by itself.

#include <QWidget>

namespace ui {

// Where a screen's announcements come from: a child of the screen that paints nothing, takes
// no focus and is never a window of its own (a window would change stacking and focus). It is
// made the first time the screen has something to tell.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *screen);

    void announce(const QString &text);
    QString text() const { return m_text; }  // the words last announced, until the screen goes

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QString m_text;
};

namespace announcements {

// Lets screen readers listen to what the screens say, once per program; every control's
// accessibility set-up calls it.
void install();

// Whether a handler gave words to read that wait to be told to a screen reader (from the
// handler's end until they are) and brought up no answers with them: a verdict, for one, and
// not a question.
bool verdictWaiting();

} // namespace announcements

} // namespace ui
