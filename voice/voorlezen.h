// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// klokkijken --voorlezen: the screens read aloud in Dutch by the speech service.

#include "voice/enginespeaker.h"
#include "voice/narrator.h"

namespace voice {

struct Voorlezen {
    EngineSpeaker speaker;
    Narrator narrator{speaker};
};

} // namespace voice
