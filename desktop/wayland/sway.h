// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sway's own way to raise a window: its IPC socket, the player's own, which sway names in the
// environment of every program of its session (SWAYSOCK).
#pragma once

class QWindow;

namespace lumora::desktop::wayland::sway {

// Asks sway to raise `window` and give it the keyboard, where it stands: sway 1.7 raises a
// floating window for no request of a Wayland client's but a map, which centres it again, and
// its own "focus" command keeps its place. The window is the container of this program's
// whose title is the window's. False, with nothing done, when the program runs under no sway it
// can reach, or sway holds no such window or refuses.
bool focus(const QWindow& window);

} // namespace lumora::desktop::wayland::sway
