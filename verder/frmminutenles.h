// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Leer de minuutwijzer": each Start moves the minute hand five minutes on, the hour hand
// along with it, round the dial from three o'clock; the screen tells the time, the number
// the minute hand points at and the moment the time is counted from, over a dial coloured
// in the four quarters a teacher draws.

#include "shell/screens.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "verder/tijdwoorden.h"
#include "verder/wijzerklok.h"

#include <cstdint>
#include <memory>

namespace verder {

class frmminutenles : public ui::Form {
    Q_OBJECT
public:
    frmminutenles(shell::Screens &screens, Variant variant);
    ~frmminutenles() override;

    static constexpr int stappen = timesOnTheDial;  // once round the dial, then again
    static constexpr Time eerstestap{3, 0};

    // Controls, front to back.
    ui::Button *cmdeinde = nullptr;
    ui::Button *cmdstart = nullptr;
    ui::Shape *Shape3 = nullptr;
    ui::Image *Image3 = nullptr;
    ui::Image *Image2 = nullptr;
    ui::Label *lblles2 = nullptr;
    ui::Label *lblles = nullptr;
    Kwartvlakken shapevlak;

    std::int16_t teller = 0;  // 0 before the first step since the last activation, else 1..stappen

    void Form_Load() override;
    // Every visit starts the lesson again from its first step.
    void Form_Activate() override;
    void frameClose() override;

    void cmdstart_Click();
    void cmdeinde_Click();

    void toonstap();
    void wisles();

    // The time of step n: five minutes on for every step after the first.
    static Time tijdVanStap(int n);
    Wijzerklok &klok() { return *m_klok; }

private:
    void buildControls();
    void connectHandlers();
    void kleurKwart(int minute);

    shell::Screens &m_screens;
    Variant m_variant;
    std::unique_ptr<Wijzerklok> m_klok;
};

} // namespace verder
