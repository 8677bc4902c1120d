// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary on the way out of kwartier, vijf minuten or zet de klok, after at least one
// answered round: how many went right and what is left to practise. One press anywhere (Enter,
// Space, a click, a tap) goes on to the menu, so a pupil is never held here.

#include "shell/screens.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "verder/telling.h"

namespace verder {

class frmsamenvatting : public ui::Form {
    Q_OBJECT
public:
    explicit frmsamenvatting(shell::Screens &screens);

    // Controls, front to back.
    ui::Button *cmdeinde = nullptr;
    ui::Image *Image2 = nullptr;
    ui::Image *Imgzon = nullptr;
    ui::Label *lblles = nullptr;

    // Stop on an activity: the summary of its visit when a round was answered, else the menu
    // as before; the visit's tally starts again.
    static void verlaat(shell::Screens &screens, ui::Form &activity, Telling &telling);

    void frameClose() override;
    void cmdeinde_Click();

protected:
    void Form_Load() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildControls();

    bool m_pressed = false;  // a press on this screen, so a release alone does not count

    shell::Screens &m_screens;
};

} // namespace verder
