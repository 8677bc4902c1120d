// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmbasis.h"

namespace shell {

namespace {

// Front to back. STOP has tab index 0, so it holds the focus when the menu first opens.
constexpr std::array<MenuActivity, 4> activities{{
    {u"Command1", u"alle uren en halve uren", 4800, true, ScreenId::frmleeruur, 4},
    {u"Command2", u"uur", 840, false, ScreenId::frmuur, 3},
    {u"Command3", u"half uur", 1560, false, ScreenId::frmuurhalf, 2},
    {u"Command4", u"uur en half uur", 2280, false, ScreenId::frmuurenhalf, 1},
}};
// Table order is front to back, not top to bottom: Command1 sits lowest at 4800, below the others
// at 840, 1560 and 2280, and is the one set apart in light yellow.
constexpr MenuLayout exerciseMenu{u"frmbasis", u"T A K T I K K E N  eerste leerjaar", activities, 0};

} // namespace

// The base constructor has built the buttons by the time these members are set, so activity(0) to
// activity(3) give rows 0 to 3 of the table.
frmbasis::frmbasis(Screens &screens)
    : ActivityMenu(screens, exerciseMenu)
    , Command1(activity(0))
    , Command2(activity(1))
    , Command3(activity(2))
    , Command4(activity(3))
{
    // Wires every control to its named handler below, each of which passes the click on to the
    // base class.
    connectHandlers();
}

void frmbasis::connectHandlers()
{
    connect(Command1, &ui::Button::clicked, this, &frmbasis::Command1_Click);
    connect(Command2, &ui::Button::clicked, this, &frmbasis::Command2_Click);
    connect(Command3, &ui::Button::clicked, this, &frmbasis::Command3_Click);
    connect(Command4, &ui::Button::clicked, this, &frmbasis::Command4_Click);
    connect(cmdeinde, &ui::Button::clicked, this, &frmbasis::cmdeinde_Click);
    connect(imgmeisje, &ui::Image::clicked, this, &frmbasis::imgmeisje_Click);
    connect(imgwit, &ui::Image::clicked, this, &frmbasis::imgwit_Click);
    connect(imgchinees, &ui::Image::clicked, this, &frmbasis::imgchinees_Click);
    connect(imgkleur, &ui::Image::clicked, this, &frmbasis::imgkleur_Click);
    connect(imgkleur2, &ui::Image::clicked, this, &frmbasis::imgkleur2_Click);
    connect(imgkleur3, &ui::Image::clicked, this, &frmbasis::imgkleur3_Click);
}

// Each opens what its row in the table says.
void frmbasis::Command1_Click() { open(Command1); }
void frmbasis::Command2_Click() { open(Command2); }
// Command3, for example, opens frmuurhalf, row 2 of the table.
void frmbasis::Command3_Click() { open(Command3); }
void frmbasis::Command4_Click() { open(Command4); }
void frmbasis::cmdeinde_Click() { stop(); }

// The ring follows the same order as connectByTable: meisje, wit, chinees, kleur, kleur2, kleur3,
// then meisje again.
void frmbasis::imgmeisje_Click() { carouselStep(imgmeisje, imgwit); }
void frmbasis::imgwit_Click() { carouselStep(imgwit, imgchinees); }
void frmbasis::imgchinees_Click() { carouselStep(imgchinees, imgkleur); }
void frmbasis::imgkleur_Click() { carouselStep(imgkleur, imgkleur2); }
void frmbasis::imgkleur2_Click() { carouselStep(imgkleur2, imgkleur3); }
void frmbasis::imgkleur3_Click() { carouselStep(imgkleur3, imgmeisje); }

} // namespace shell
