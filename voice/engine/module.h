// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one entry point of the speech module: a speaker the caller owns. Creating it never
// waits for the speech service; it connects on a thread of its own.

#include "voice/speaker.h"

namespace voice {

using CreateSpeaker = Speaker *(*)();
inline constexpr const char *createSpeakerSymbol = "klokkijken_voice_create";

} // namespace voice
