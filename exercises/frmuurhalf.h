// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The half-hour exercise: the blue hour hand points midway between two numerals and
// the pupil names the time the Dutch way, "half 1" (12:30) to "half 12" (11:30).

#include "ui/controlarray.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <cstdint>

namespace shell {
class Screens;
}

namespace exercises {

class frmuurhalf : public ui::Form {
    Q_OBJECT
public:
    explicit frmuurhalf(shell::Screens &screens);

    // Controls, front to back.
    ui::Button *cmdeinde = nullptr;
    ui::Button *cmdstart = nullptr;
    ui::ControlArray<ui::Button, 1, 12> cmduur;
    ui::Image *Image3 = nullptr;
    ui::Shape *Shape2 = nullptr;
    ui::Line *lijnminuut = nullptr;
    ui::Label *lblles2 = nullptr;
    ui::Image *Image2 = nullptr;
    ui::Line *lijnuur = nullptr;
    ui::Image *Image1 = nullptr;
    ui::Shape *Shape1 = nullptr;
    ui::Label *lblles3 = nullptr;
    ui::Shape *shapedigitaal = nullptr;
    ui::Label *lblles = nullptr;

    std::int16_t gekozenuur = 0;
    std::int16_t antwoorduur = 0;
    std::int16_t wijzeruur = 0;  // answers are judged against the hand, not the draw
    std::int16_t namiddaguur = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void cmdstart_Click();
    void cmduur_Click(int Index);
    void cmdeinde_Click();
    void frameClose() override;

    void zetuurwijzerhalf(int N);
    void minuutop6();
    void wisles();

private:
    void buildControls();
    void connectHandlers();
    void setTabOrder();

    shell::Screens &m_screens;
};

} // namespace exercises
