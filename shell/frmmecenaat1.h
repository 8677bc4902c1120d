// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entry screen: the maker's credits on a pale frame and one big start button.

#include "shell/screens.h"
#include "ui/controlarray.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace shell {

class frmmecenaat1 : public ui::Form {
    Q_OBJECT
public:
    explicit frmmecenaat1(Screens &screens);

    void Form_Load() override;
    void Form_Activate() override;
    void cmdkombinnen_Click();

    // Refused: the screen is left only through its button or the backdrop's "&Basis".
    void frameClose() override {}

    ui::ControlArray<ui::Frame, 1, 1> Frame1;
    ui::Button *cmdkombinnen = nullptr;
    ui::ControlArray<ui::Image, 0, 3> Image1;
    ui::Label *lblpartner2 = nullptr;
    ui::Label *Label5 = nullptr;
    ui::Label *Label11 = nullptr;
    ui::Label *Label4 = nullptr;
    ui::Shape *Shape3 = nullptr;

private:
    void buildControls();
    void connectHandlers();
    void placeAndShowFrame();

    Screens &m_screens;
};

} // namespace shell
