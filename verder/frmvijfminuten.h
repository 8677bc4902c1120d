// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "vijf minuten": any five-minute time. First what the minute hand says, one of the
// twelve forms from "uur" to "vijf voor", then the hour.

#include "verder/tweestappen.h"

namespace verder {

class frmvijfminuten : public Tweestappen<12> {
public:
    frmvijfminuten(shell::Screens &screens, Variant variant, Oefening &oefening);
};

} // namespace verder
