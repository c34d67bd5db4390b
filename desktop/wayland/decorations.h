// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Who draws the frames of windows on a Wayland desktop: the compositor, where it offers to
// (xdg-decoration: KWin, sway), else the program (mutter, GNOME's compositor).
#pragma once

namespace lumora::desktop::wayland {

// Whether the compositor the program runs on leaves the windows' frames to the program: it
// offers no zxdg_decoration_manager_v1. Asked once, on a connection of its own, at the first
// call; false when the program does not run on Wayland or cannot ask.
bool framesAreTheProgramsOwn();

} // namespace lumora::desktop::wayland
