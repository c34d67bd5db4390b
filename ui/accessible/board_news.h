// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a sighted player sees happen on the board, in the Russian a screen reader says: a deal,
// the card a click turned with its picture, the verdict and what it changed, the end of a deal
// or a game; and what a key that changes nothing says instead of silence.
#pragma once

#include "board/main_window.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace lumora::ui {

// What the board shows, to tell what a handler changed.
struct BoardView {
    std::array<std::optional<Layer>, CardCount> seen{}; // per card set: the layer seen, if any
    std::array<int, CardCount> places{};                  // per card set: its slot
    std::int32_t score = 0;
    std::uint16_t pairPoints = 0;
    std::uint16_t movesUsed = 0;
    bool operator==(const BoardView&) const = default;
};

BoardView viewOf(const MainWindow& model);

// The line to say for what changed since `before` ("Открытая карта: луна. Неверно... Осталось 17
// ходов."), or an empty text when nothing a player would hear of changed (a flip-back).
// `clicked` is the card set a click turned, when a click did it.
QString newsSince(const BoardView& before, const MainWindow& now, std::optional<int> clicked);

// Space on a slot whose card takes no click: "Уже открыта: луна. Ряд 1, столбец 2.", "Уже найдена:
// …", or "Карт нет. …" over an empty cell.
QString nothingToTurn(const MainWindow& model, int slot);
// An arrow that the edge stops: "Край поля. Ряд 1, столбец 4."
QString edgeOfBoard(int slot);
// The frame moved over an empty board: "Карт нет. Ряд 1, столбец 2."
QString noCardAt(int slot);

// What the board is for, as it stands: how to play it, or that it has no cards and how to deal.
QString boardDescription(const MainWindow& model);

} // namespace lumora::ui
