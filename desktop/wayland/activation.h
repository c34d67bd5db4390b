// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Activation on a Wayland desktop: a program there cannot raise or focus its own windows; it asks
// the compositor, which decides.
#pragma once

#include <string>

class QWidget;

namespace lumora::desktop::wayland {

// Whether Qt runs on its Wayland platform.
bool isSession();

// Asks the compositor to bring `window` to the front with the activation token that a launcher
// gave (xdg-activation): sway 1.7 flags it urgent, or focuses it where the player lets activation
// focus. Without a token nothing is asked: the compositor would refuse.
void askForActivation(QWidget& window, const std::string& token);

} // namespace lumora::desktop::wayland
