// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player who cannot see the board is told after a command on it, in the Russian a screen
// reader says: the deal laid out, the card a click turned with its picture, the verdict and what
// it changed, the end of a deal or of a game.
#pragma once

#include "board/main_window.h"
#include "game/board_command.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lumora {

// What the board shows, to tell what a command changed.
struct BoardSnapshot {
    std::array<std::optional<Layer>, CardCount> seen{}; // per card set: the layer seen, if any
    std::array<int, CardCount> places{};                // per card set: its slot
    std::int32_t score = 0;
    std::uint16_t pairPoints = 0;
    std::uint16_t movesUsed = 0;
};

BoardSnapshot snapshotOf(const MainWindow& model);

// The line to say for what `command` changed from `before` to `after` ("Открытая карта: луна.
// Неверно... Осталось 17 ходов."), or an empty text when nothing a player would hear of changed
// (the flip-back, a command that failed before it changed the board).
std::string announcementOf(const BoardCommand& command, const BoardSnapshot& before,
                           const MainWindow& after);

} // namespace lumora
