// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player who cannot see the board is told after a command on it, in the Russian a screen
// reader says, the news first: the deal laid out, the picture of the card a click turned, the
// verdict and what it changed, the end of a deal or of a game, a card the flip-back closed that
// no verdict said would close.
#pragma once

#include "board/main_window.h"
#include "game/board_command.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lumora {

class Lumora;

// What the board shows, to tell what a command changed.
struct BoardSnapshot {
    std::array<std::optional<Layer>, CardCount> seen{}; // per card set: the layer seen, if any
    std::array<int, CardCount> places{};                // per card set: its slot
    std::int32_t score = 0;
    std::uint16_t pairPoints = 0;
    std::uint16_t movesUsed = 0;
};

BoardSnapshot snapshotOf(const MainWindow& model);

// Tells the board's commands one after another, and remembers what it told.
class BoardNarrator {
public:
    // The line to say for what `command` changed from `before` to the program as it is now
    // ("Звезда. Неверно. Осталось 17 ходов."), or an empty text when nothing changed that a
    // player would not expect from what was said (a flip-back after a wrong pair, a command that
    // failed before it changed the board).
    std::string lineFor(const BoardCommand& command, const BoardSnapshot& before, const Lumora& app);

private:
    // The cards that showed their faces when a wrong pair was told: the player expects these,
    // and only these, to turn face down again. A card turned after the verdict and before the
    // flip-back closes too, and is told.
    std::array<bool, CardCount> closingTold_{};
};

} // namespace lumora
