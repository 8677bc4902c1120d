// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu of the second part, in the manner of the exercise menu: the activity buttons on
// the dark-red panel, STOP, and the carousel of children.

#include "shell/screens.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace verder {

class frmverder : public ui::Form {
    Q_OBJECT
public:
    explicit frmverder(shell::Screens &screens);

    void cmdkwartier_Click();
    void cmdvijfminuten_Click();
    void cmdzetklok_Click();
    void cmdminutenles_Click();
    void cmdeinde_Click();

    void imgmeisje_Click();
    void imgwit_Click();
    void imgchinees_Click();
    void imgkleur_Click();
    void imgkleur2_Click();
    void imgkleur3_Click();

    // The close box does what STOP does, so the disabled backdrop is never left alone.
    void frameClose() override { cmdeinde_Click(); }

    // Controls, front to back.
    ui::Button *cmdminutenles = nullptr;
    ui::Button *cmdkwartier = nullptr;
    ui::Button *cmdvijfminuten = nullptr;
    ui::Button *cmdzetklok = nullptr;
    ui::Button *cmdeinde = nullptr;
    ui::Image *imgmeisje = nullptr;
    ui::Image *imgkleur = nullptr;
    ui::Image *imgkleur2 = nullptr;
    ui::Image *imgkleur3 = nullptr;
    ui::Image *imgchinees = nullptr;
    ui::Image *imgwit = nullptr;
    ui::Image *Image2 = nullptr;
    ui::Shape *Shape1 = nullptr;

    // Centred once, at the first show, as the exercise menu is.
    void setVisible(bool visible) override;

private:
    void buildControls();
    void connectHandlers();

    shell::Screens &m_screens;
    bool m_placed = false;
};

} // namespace verder
