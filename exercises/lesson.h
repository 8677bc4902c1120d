// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every lesson screen has: each Start shows the next of a fixed number of steps, the
// texts right of the clock tell it in words and in digital time, End goes back to the menu.
// Every visit starts the lesson again from its first step, whatever the clock shows. A
// lesson screen adds its clock and says what one step shows.

#include "shell/screens.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <cstdint>

namespace exercises {

class Lesson : public ui::Form {
    Q_OBJECT
public:
    // The controls every lesson has, front to back; the screen lays its clock among them.
    ui::Button *cmdeinde = nullptr;
    ui::Button *cmdstart = nullptr;
    ui::Shape *Shape3 = nullptr;
    ui::Image *Image3 = nullptr;
    ui::Image *Image2 = nullptr;
    ui::Label *lblles2 = nullptr;  // the digital times
    ui::Label *lblles = nullptr;   // the step in words

    std::int16_t teller = 0;  // 0 before the first step since the last activation, else the step on display

    void Form_Load() override;
    void Form_Activate() override;
    void frameClose() override;

    void cmdstart_Click();
    void cmdeinde_Click();

    // Clears the texts, then shows the step `teller`.
    virtual void toonstap() = 0;
    void wisles();

protected:
    // `steps`: after the last, Start begins again at the first.
    Lesson(shell::Screens &screens, const QString &name, const QString &caption, int steps);

    // End's last step: the clock goes back to where the lesson starts.
    virtual void resetClock() = 0;

private:
    void buildControls();

    shell::Screens &m_screens;
    int m_steps;
};

} // namespace exercises
