// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Bringing one of the game's windows to the front with the keyboard, on any desktop.
#pragma once

class QWidget;

namespace lumora::desktop {

// Shows `window`, raised and holding the keyboard, restored if the desktop had minimised it (a
// window without a task-bar entry has no other way back). Where a program cannot raise its own
// windows (Wayland: the compositor may have put another window over it), a window already shown
// is brought back as bringBack does.
void showInFront(QWidget& window);

// On Wayland, brings `window`, shown already, back on top with the keyboard, where the player
// left it if the compositor lets it: the program asks the compositor to activate it, once a
// window of the program has the keyboard (a menu that chose it has closed); where that has not
// brought it the keyboard a moment later, or where activation never raises (sway), it asks in
// the compositor's own way (sway's IPC); only where neither answers is it shown anew, which
// puts it on top with the keyboard where the compositor places a new window. Nothing is asked
// once the player has gone on to another program meanwhile.
void bringBack(QWidget& window);

// Hides the window and shows it again at once, for the desktop alone: the window tells the
// program of neither (see isShownAnew), and a modal showing goes on. A compositor puts a window
// mapped anew on top and gives it the keyboard.
void showAnew(QWidget& window);

// Whether `window` is being shown anew just now: its hiding and showing are the desktop's, not
// the program's.
bool isShownAnew(const QWidget& window);

// A window shown beside the game, with no owner, is left out of the desktop's task bar and pager
// at its next showing, where the desktop lets a program ask (X11; Wayland has no such request).
// Call it before each showing.
void leaveOutOfTaskBar(QWidget& window);

} // namespace lumora::desktop
