// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the controls tell screen readers, kept out of the screens: the setting up of the
// controls' accessible interfaces (ui/accessible.h), their workarounds (ui/screenreaders.h) and
// the announcer that tells what the screens say (ui/announcer.h). Keyboard use is ui/keyboard's.

namespace ui::accessibility {

// Sets up, once per program, the accessible interfaces of the controls and the announcer.
// Every control calls it when made, so no screen has to.
void install();

} // namespace ui::accessibility
