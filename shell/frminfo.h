// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about screen: the maker's credits for 151 ticks of 75 ms while a progress bar
// fills over the status bar's second panel and the slogan scrolls through its first;
// the last tick ends the program. It offers no way to cancel the farewell.

#include "shell/screens.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/statusbar.h"
#include "ui/timer.h"

#include <cstdint>

namespace shell {

class frminfo : public ui::Form {
    Q_OBJECT
public:
    explicit frminfo(Screens &screens);

    // Controls, front to back as laid out.
    ui::ProgressBar *ProgressBar1 = nullptr;
    ui::StatusBar *StatusBar1 = nullptr;
    ui::Frame *Frame1 = nullptr;
    ui::Timer *Timer1 = nullptr;
    ui::Label *Lblwebinfo = nullptr;
    ui::Label *lbladres1 = nullptr;
    ui::Label *lblmail = nullptr;
    ui::Label *Lblidee = nullptr;
    ui::Image *imgjelo = nullptr;
    ui::Image *Imgzon = nullptr;
    ui::Label *lblmening = nullptr;
    ui::Label *lblinstituut = nullptr;
    ui::Label *lblmemo = nullptr;
    ui::Image *Image4 = nullptr;
    ui::Image *Image3 = nullptr;
    ui::Label *lblgeld = nullptr;

    // Ticks handled so far; back to 0 just before the end.
    std::int32_t telstand = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Timer1_Timer();
    void toonvoortgang(bool tonen);

    // The farewell cannot be cancelled.
    void frameClose() override {}

private:
    void buildControls();
    void connectHandlers();

    Screens &m_screens;
};

} // namespace shell
