// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record check: whether a finished game's score earns a place in the table.
#pragma once

#include <optional>

namespace lumora {

class Lumora;

// The check that New game, the level commands and closing the main window run first: it judges
// a game that did not end in a loss (the banner does not read "Игра окончена").
void checkRecordOfGameNotLost(Lumora& app);

// The rank that the first mouse movement or key in the main window will offer the lost game: the
// first whose shown score is below the game's score, while the result line stands and the game
// was not offered yet. Nothing otherwise, and nothing when a score text on the way is not a
// number (the offer then reports that instead).
std::optional<int> rankAwaitingLostGame(const Lumora& app);

namespace form1 {
// Mouse movement over the main window's client area (outside the two buttons): judges a lost
// game while the result line reads "Ваш результат: <Score>".
void FormMouseMove(Lumora& app);
} // namespace form1

} // namespace lumora
