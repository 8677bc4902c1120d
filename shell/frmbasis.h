// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise menu: four activity buttons on a dark-red panel, STOP, and a carousel of
// six children of which one is visible at a time.

#include "shell/activitymenu.h"

namespace shell {

class frmbasis : public ActivityMenu {
    Q_OBJECT
public:
    explicit frmbasis(Screens &screens);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void cmdeinde_Click();

    void imgmeisje_Click();
    void imgwit_Click();
    void imgchinees_Click();
    void imgkleur_Click();
    void imgkleur2_Click();
    void imgkleur3_Click();

    // The activity buttons; STOP, the six children, Image2 and Shape1 are every menu's.
    ui::Button *Command1 = nullptr;
    ui::Button *Command2 = nullptr;
    ui::Button *Command3 = nullptr;
    ui::Button *Command4 = nullptr;

private:
    void connectHandlers();
};

} // namespace shell
