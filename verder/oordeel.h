// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verdict of the second part's quizzes, as the first part's exercises give it: the
// question in blue; when right, green with the phrase, a sentence about the minute hand and
// the digital time before and after noon; when wrong, red with the right phrase. The words
// come from zinnen.

#include "ui/controls.h"
#include "verder/zinnen.h"

namespace verder {

class Oordeel {
public:
    // lblles: question and verdict; lblles2: the minute sentence; lblles3 on shapedigitaal:
    // the digital time.
    Oordeel(ui::Label *lblles, ui::Label *lblles2, ui::Label *lblles3, ui::Shape *shapedigitaal, Variant variant);

    void vraag(const QString &caption);
    void goed(Time time);
    void fout(Time time);
    // Wrong, in the screen's own words and, when there is one, the reason in lblles2.
    void fout(const QString &oordeel, const QString &waarom);
    // Back to the idle look: no text, no digital panel.
    void wis();

    // The labels as the screens lay them out.
    static ui::Label *makeVraag(QWidget *screen, int left, int top, int width, int height);  // lblles
    static ui::Label *makeZin(QWidget *screen, int left, int top, int width, int height);    // lblles2

private:
    ui::Label *m_lblles;
    ui::Label *m_lblles2;
    ui::Label *m_lblles3;
    ui::Shape *m_shapedigitaal;
    Variant m_variant;
};

} // namespace verder
