// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu in the manner of the exercise menu: its activity buttons on a dark-red panel on the
// right, STOP in the lower left corner, the maker's logo, and on the left half a carousel of
// six children of which one is visible at a time. A menu is given as a table: for each
// activity button its caption, its place, what it opens and its tab index.

#include "shell/screens.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <QStringView>
#include <span>
#include <vector>

namespace shell {

struct MenuActivity {
    QStringView name;
    QStringView caption;
    int top;         // in twips; the buttons share their left edge and size
    bool setApart;   // a graphical button in light yellow instead of a standard one
    ScreenId opens;
    int tabIndex;    // the button with tab index 0 holds the focus when the menu first opens
};

struct MenuLayout {
    QStringView name;
    QStringView caption;
    std::span<const MenuActivity> activities;  // front to back
    int stopTabIndex;
};

class ActivityMenu : public ui::Form {
    Q_OBJECT
public:
    // The controls every menu has, front to back, behind its activity buttons.
    ui::Button *cmdeinde = nullptr;
    ui::Image *imgmeisje = nullptr;
    ui::Image *imgkleur = nullptr;
    ui::Image *imgkleur2 = nullptr;
    ui::Image *imgkleur3 = nullptr;
    ui::Image *imgchinees = nullptr;
    ui::Image *imgwit = nullptr;
    ui::Image *Image2 = nullptr;
    ui::Shape *Shape1 = nullptr;

    // The close box does what STOP does, so the disabled backdrop is never left alone.
    void frameClose() override { stop(); }

    // A menu has no load or activate handling: it opens in the centre once and is then shown
    // again wherever the pupil left it. It is centred before its window exists: under X11 the
    // window manager then puts the frame at that spot, while later Qt places the client by a
    // frame it may not know yet.
    void setVisible(bool visible) override;

protected:
    ActivityMenu(Screens &screens, const MenuLayout &layout);

    // The activity button of the table's row `row`.
    ui::Button *activity(std::size_t row) const { return m_activities[row]; }

    // What the table says the button opens: show it, hide the menu, disable the backdrop.
    void open(const ui::Button *button);
    // STOP: show the about screen, hide the menu, enable the backdrop.
    void stop();
    // A click on the visible child: it goes, the next one comes.
    static void carouselStep(ui::Image *clicked, ui::Image *next);

    // Each activity button opens what its row says, STOP leaves, each child shows the next.
    void connectByTable();

private:
    void buildControls(const MenuLayout &layout);

    Screens &m_screens;
    std::span<const MenuActivity> m_table;
    std::vector<ui::Button *> m_activities;
    bool m_placed = false;
};

} // namespace shell
