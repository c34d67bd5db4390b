// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Who draws the frames of the game's windows: the desktop, or the game.
#pragma once

namespace lumora::desktop {

// Whether the desktop leaves the windows' frames to the program: Wayland without server-side
// frames (GNOME's mutter), where the toolkit would draw frames of its own that offer buttons
// that do nothing. Elsewhere (X11, KWin, sway) the desktop draws them.
bool framesAreTheProgramsOwn();

} // namespace lumora::desktop
