// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Leer de uurwijzer": each Start walks the hour hand one step further through the 24
// full and half hours and tells, in words and in digital time, where the hands stand.

#include "shell/screens.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <cstdint>

namespace exercises {

class frmleeruur : public ui::Form {
    Q_OBJECT
public:
    explicit frmleeruur(shell::Screens &screens);

    // Controls, front to back.
    ui::Button *cmdeinde = nullptr;
    ui::Button *cmdstart = nullptr;
    ui::Shape *Shape3 = nullptr;
    ui::Shape *Shape2 = nullptr;
    ui::Line *lijnminuut = nullptr;
    ui::Image *Image3 = nullptr;
    ui::Image *Image2 = nullptr;
    ui::Label *lblles2 = nullptr;
    ui::Label *lblles = nullptr;
    ui::Line *lijnuur = nullptr;
    ui::Image *Image1 = nullptr;
    ui::Shape *Shape1 = nullptr;

    std::int16_t teller = 0;  // 0 before the first step since the last activation, else 1..24

    void Form_Load() override;
    // Every visit starts the lesson again from its first step, whatever the clock shows.
    void Form_Activate() override;
    void frameClose() override;

    void cmdstart_Click();
    void cmdeinde_Click();

    void toonstap();
    void wisles();
    void minuutop12();
    void minuutop6();

private:
    void buildControls();
    void connectHandlers();

    shell::Screens &m_screens;
};

} // namespace exercises
