// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/frmverder.h"

#include "verder/zinnen.h"

namespace verder {

namespace {

using shell::ScreenId;

// The lesson set apart at the bottom in yellow, as the hour lesson is on the exercise menu.
// Top to bottom, then STOP; the first activity holds the focus, so Enter never ends the
// program by mistake.
constexpr std::array<shell::MenuActivity, 4> activities{{
    {u"cmdminutenles", u"de minutenles", 4800, true, ScreenId::frmminutenles, 3},
    {u"cmdkwartier", u"kwartier", 840, false, ScreenId::frmkwartier, 0},
    {u"cmdvijfminuten", u"vijf minuten", 1560, false, ScreenId::frmvijfminuten, 1},
    {u"cmdzetklok", u"zet de klok", 2280, false, ScreenId::frmzetklok, 2},
}};

// The title names the school year as the variant's teachers do.
shell::MenuLayout verderMenu(const QString &title) { return {u"frmverder", title, activities, 4}; }

} // namespace

frmverder::frmverder(shell::Screens &screens, Variant variant)
    : shell::ActivityMenu(screens, verderMenu(menuTitle(variant)))
    , cmdminutenles(activity(0))
    , cmdkwartier(activity(1))
    , cmdvijfminuten(activity(2))
    , cmdzetklok(activity(3))
{
    connectByTable();
}

} // namespace verder
