// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Who draws the frames of the game's windows.
#include "desktop/frames.h"

#include "desktop/wayland/decorations.h"

namespace lumora::desktop {

bool framesAreTheProgramsOwn() { return wayland::framesAreTheProgramsOwn(); }

} // namespace lumora::desktop
