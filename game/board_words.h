// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the board shows, in the Russian words a screen reader speaks: the face pictures' names,
// each card as a sighted player sees it and where it lies, the roles of the status lines, what
// the board is for as it stands, and what a key that changes nothing says instead of silence.
#pragma once

#include "board/main_window.h"

#include <string>

namespace lumora {

// The face picture of pair 1..8, by name ("звезда"); the one table of these names.
std::string facePictureName(int pairNumber);

// A place in a grid, rows and columns counted from 1: "Ряд 2, столбец 3".
std::string placeText(int row, int column);
// The place of board slot 0..15: "Ряд 1, столбец 4".
std::string slotPlace(int slot);

// "Карта рубашкой вверх", "Открытая карта: солнце", "Найденная пара: солнце"; a face-down card
// says nothing of its picture.
std::string cardName(const MainWindow& model, int card);
// Where card set 1..16 lies: "Ряд 2, столбец 3".
std::string cardPlace(const MainWindow& model, int card);

// What status line Label1..Label6 is for: "Итог хода", "Счёт" ...
std::string statusLineRole(int labelNumber);

// What the board is for, as it stands: how to play it, or that it has no cards and how to deal.
std::string boardDescription(const MainWindow& model);

// Space on a slot whose card takes no click: "Уже открыта: луна. Ряд 1, столбец 2.", "Уже
// найдена: …", or "Карт нет. …" over an empty cell.
std::string nothingToTurn(const MainWindow& model, int slot);
// An arrow that the edge stops: "Край поля. Ряд 1, столбец 4."
std::string edgeOfBoard(int slot);
// The frame moved over an empty board: "Карт нет. Ряд 1, столбец 2."
std::string noCardAt(int slot);

} // namespace lumora
