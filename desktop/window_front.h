// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Bringing one of the game's windows to the front with the keyboard, on any desktop.
#pragma once

class QWidget;

namespace lumora::desktop {

// Shows `window`, raised and holding the keyboard. Where a program cannot raise its own windows
// (Wayland: the compositor may have put another window over it), a window already shown is shown
// anew, which the compositor puts on top with the keyboard.
void showInFront(QWidget& window);

// Hides the window and shows it again at once, for the desktop alone: the window tells the
// program of neither (see isShownAnew), and a modal showing goes on. A compositor puts a window
// mapped anew on top and gives it the keyboard.
void showAnew(QWidget& window);

// Whether `window` is being shown anew just now: its hiding and showing are the desktop's, not
// the program's.
bool isShownAnew(const QWidget& window);

} // namespace lumora::desktop
