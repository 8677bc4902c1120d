// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every way the screens open, hide and disable one another, each in its fixed order.

#include "shell/screens.h"

namespace shell {

class Navigation {
public:
    explicit Navigation(Screens &screens) : m_screens(screens) {}

    // The menu the entry screen, "&Basis", STOP and every activity's way back go through:
    // the exercise menu, or the second part's menu when that part runs.
    void setMenu(ScreenId menu) { m_menu = menu; }
    ScreenId menu() const { return m_menu; }

    // MDIForm_Load: the entry screen first; the about screen is not loaded yet.
    void programStart();
    // The entry button and the menu item "&Basis": hide the entry screen, show the menu, disable the backdrop.
    void openMenuFromEntry();
    // A menu button: show the activity, hide the menu, disable the backdrop.
    void openActivity(ScreenId activity);
    // The menu's STOP: show the about screen, hide the menu, enable the backdrop.
    void openAbout();
    // An activity's way back: show the menu, disable the backdrop, hide the activity.
    void returnToMenu(ui::Form &activity);
    // Stop on a practice with rounds answered: show the summary, disable the backdrop, hide the
    // activity. The summary goes on to the menu as an activity does.
    void openSummary(ui::Form &activity);
    // The farewell's last tick, after the about screen took down its own display.
    void farewellEnded();

private:
    void setMainEnabled(bool enabled);

    Screens &m_screens;
    ScreenId m_menu = ScreenId::frmbasis;
};

} // namespace shell
