// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record check: whether a finished game's score earns a place in the table.
#pragma once

namespace lumora {

class Lumora;

// The check that New game, the level commands and closing the main window run first: it judges
// a game that did not end in a loss (the banner does not read "Игра окончена").
void checkRecordOfGameNotLost(Lumora& app);

namespace form1 {
// Mouse movement over the main window's client area (outside the two buttons): judges a lost
// game while the result line reads "Ваш результат: <Score>".
void FormMouseMove(Lumora& app);
} // namespace form1

} // namespace lumora
