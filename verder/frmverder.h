// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu of the second part, in the manner of the exercise menu: the activity buttons on
// the dark-red panel, STOP, and the carousel of children.

#include "shell/activitymenu.h"
#include "verder/tijdwoorden.h"

namespace verder {

class frmverder : public shell::ActivityMenu {
    Q_OBJECT
public:
    frmverder(shell::Screens &screens, Variant variant);

    // The activity buttons, front to back; STOP, the children, Image2 and Shape1 are every menu's.
    ui::Button *cmdminutenles = nullptr;
    ui::Button *cmdkwartier = nullptr;
    ui::Button *cmdvijfminuten = nullptr;
    ui::Button *cmdzetklok = nullptr;
};

} // namespace verder
