// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A launch on X11 that another copy of the game answers: the startup notification of the
// launcher is completed, and its time lets the window manager bring the game to the front.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace lumora::desktop::x11 {

// The time of the player's action that a startup id carries after "_TIME", if it has one.
std::optional<std::uint32_t> launchTime(const std::string& startupId);

// Asks the window manager to activate `window` for the launch `startupId`, naming the launch on
// the window and the launch's time in the request, as the player's own action. False, with
// nothing done, when the program does not run on X11 or the id carries no time (no launch the
// player is known to have made).
bool activateForLaunch(QWidget& window, const std::string& startupId);

// Ends the launch `startupId` (the "remove" message of the startup-notification protocol): the
// desktop's busy cursor and launch feedback stop. Nothing when the program does not run on X11.
void completeLaunch(const std::string& startupId);

} // namespace lumora::desktop::x11
