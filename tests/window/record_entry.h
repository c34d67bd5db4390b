// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a game with a record, as a player goes through it: the New-record window, a name
// typed and confirmed with Enter, the Records window shown with the new table and closed.
#pragma once

#include "running_game.h"

#include <optional>
#include <string>

namespace lumora::window {

// The New-record window: client area 301 × 114 at (281, 213).
std::optional<TopWindow> newRecordWindow(const XServer& x);

// With the New-record window up: gives it the keyboard, types `name` over the offered one,
// presses Enter, waits for the Records window, checks that no file has changed yet, and closes it
// as its close box would. Failures are reported through GoogleTest.
void enterRecord(RunningGame& game, const std::string& name);

} // namespace lumora::window
