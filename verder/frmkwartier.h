// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "kwartier": a quarter past or to the hour, or a full or half hour among them. First
// what the minute hand says ("uur", "kwart over", "half", "kwart voor"), then the hour.

#include "verder/tweestappen.h"

namespace verder {

class frmkwartier : public Tweestappen<4> {
public:
    frmkwartier(shell::Screens &screens, Variant variant, Oefening &oefening);
};

} // namespace verder
