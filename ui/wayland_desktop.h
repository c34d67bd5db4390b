// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a Wayland desktop needs of the game beyond what Qt does there by itself. A program on
// Wayland cannot raise or focus its own windows: it asks the compositor, which decides.
#pragma once

#include <string>

class QWidget;

namespace lumora::ui {

// Whether Qt runs on its Wayland platform.
bool onWayland();

// On Wayland: the modal window that blocks the main window comes back on top when the main window
// takes the keyboard, and no focus change inside the program asks the compositor for attention.
// Does nothing elsewhere.
void fitWaylandDesktop(QWidget& mainWindow);

// Asks the compositor to bring `window` to the front with the activation token that a launcher
// gave (xdg-activation): sway 1.7 flags it urgent, or focuses it where the player lets activation
// focus. Without a token nothing is asked: the compositor would refuse.
void askForActivation(QWidget& window, const std::string& token);

} // namespace lumora::ui
