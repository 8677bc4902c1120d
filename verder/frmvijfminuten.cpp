// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/frmvijfminuten.h"

namespace verder {

// Tweestappen<12> takes twelve minute forms, one for each five minutes from "uur" to "vijf voor";
// the base class does the rest.
frmvijfminuten::frmvijfminuten(shell::Screens &screens, Variant variant, Oefening &oefening)
    : Tweestappen<12>(screens, QStringLiteral("frmvijfminuten"), QStringLiteral("vijf minuten"), variant, oefening)
{
}

} // namespace verder
