// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/frmkwartier.h"

namespace verder {

// Tweestappen<4> takes the four minute forms of the quarters (uur, kwart over, half, kwart voor);
// the base class does the rest.
frmkwartier::frmkwartier(shell::Screens &screens, Variant variant, Oefening &oefening)
    : Tweestappen<4>(screens, QStringLiteral("frmkwartier"), QStringLiteral("kwartier"), variant, oefening)
{
}

} // namespace verder
