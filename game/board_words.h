// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the board shows, in the Russian words a screen reader speaks: the face pictures' names,
// each card as a sighted player sees it and where it lies, the side panel's facts, what the board
// is for as it stands, and what a key that changes nothing says instead of silence. The words
// carry no symbol a voice would read out (no colon, quote or ellipsis).
#pragma once

#include "board/main_window.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// The face picture of pair 1..8, by name ("звезда"); the one table of these names.
std::string facePictureName(int pairNumber);

// The words with their first letter a capital, as a sentence starts: "звезда" -> "Звезда".
std::string capitalised(std::string_view words);

// A text the game shows, as a voice should get it: an ellipsis becomes a full stop, a colon and
// its blank a comma, a colon that ends the text and quotes go ("Неверно..." -> "Неверно.", "Тип
// игры: легкая" -> "Тип игры, легкая").
std::string spokenText(std::string_view shown);

// A place in a grid, rows and columns counted from 1: "Ряд 2, столбец 3".
std::string placeText(int row, int column);
// The place of board slot 0..15: "Ряд 1, столбец 4".
std::string slotPlace(int slot);

// "Карта рубашкой вверх", "Солнце, открытая карта", "Солнце, найденная пара": the picture first;
// a face-down card says nothing of its picture.
std::string cardName(const MainWindow& model, int card);
// Where card set 1..16 lies: "Ряд 2, столбец 3".
std::string cardPlace(const MainWindow& model, int card);

// How many pairs the board shows found: "Найдено пар 3 из 8".
std::string pairsFound(const MainWindow& model);

// The side panel's facts, one a line, as the status bar reads them at any moment: during a deal
// the score, the moves left, the pairs found, the last verdict and the level ("Очки 300",
// "Осталось 17 ходов", "Найдено пар 3 из 8", "Угадали", "Тип игры, легкая"); after a deal or a
// game its outcome, the score and the level; before the first deal that no game has started and
// the level it will have.
std::vector<std::string> statusFacts(const MainWindow& model);

// What the board is for, as it stands: how to play it, or that it has no cards and what the
// next key does (`recordAwaits`: the lost game's record is offered at the next key).
std::string boardDescription(const MainWindow& model, bool recordAwaits);

// Space on a slot whose card takes no click: "Луна, карта уже открыта. Ряд 1, столбец 2.",
// "Луна, пара уже найдена. …", or "Карт нет. …" over an empty cell.
std::string nothingToTurn(const MainWindow& model, int slot);
// An arrow that the edge stops: "Край поля. Ряд 1, столбец 4."
std::string edgeOfBoard(int slot);
// The frame moved over an empty board: "Карт нет. Ряд 1, столбец 2."
std::string noCardAt(int slot);

} // namespace lumora
