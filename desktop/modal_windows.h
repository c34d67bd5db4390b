// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal window that blocks the main window, kept above it and holding the keyboard where the
// desktop would let the blocked main window come over it.
#pragma once

class QWidget;

namespace lumora::desktop {

// A compositor may raise the blocked main window over the modal window that blocks it (sway 1.7
// raises a window clicked), or give it the keyboard under it (mutter and KWin keep the modal
// window above but give the keyboard to the window clicked): the modal window is then hidden or
// deaf and the game looks frozen. On Wayland, when the main window takes the keyboard from a
// modal window that blocks it, or from another program once that modal window has had it, the
// modal window is brought back where the player left it (bringBack). Does nothing elsewhere: X11
// window managers keep it above with the keyboard.
void keepModalWindowsAbove(QWidget& mainWindow);

} // namespace lumora::desktop
