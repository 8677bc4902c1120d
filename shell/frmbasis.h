// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise menu: four activity buttons on a dark-red panel, STOP, and a carousel of
// six children of which one is visible at a time.

#include "shell/screens.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace shell {

class frmbasis : public ui::Form {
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

    // The close box does what STOP does, so the disabled backdrop is never left alone.
    void frameClose() override { cmdeinde_Click(); }

    ui::Button *Command1 = nullptr;
    ui::Button *Command2 = nullptr;
    ui::Button *Command3 = nullptr;
    ui::Button *Command4 = nullptr;
    ui::Button *cmdeinde = nullptr;
    ui::Image *imgmeisje = nullptr;
    ui::Image *imgkleur = nullptr;
    ui::Image *imgkleur2 = nullptr;
    ui::Image *imgkleur3 = nullptr;
    ui::Image *imgchinees = nullptr;
    ui::Image *imgwit = nullptr;
    ui::Image *Image2 = nullptr;
    ui::Shape *Shape1 = nullptr;

    // Centres the menu at its first show, before its window exists: under X11 the window manager
    // then puts the frame at that spot, while later Qt places the client by a frame it may not know yet.
    void setVisible(bool visible) override;

private:
    void buildControls();
    void connectHandlers();

    Screens &m_screens;
    bool m_placed = false;
};

} // namespace shell
