// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the board shows, in the Russian words a screen reader speaks: the face pictures' names,
// each card as a sighted player sees it, and the roles of the status lines.
#pragma once

#include "board/main_window.h"

#include <QString>

#include <optional>

namespace lumora::ui {

// The face picture of pair 1..8, by name ("звезда"); the one table of these names.
QString facePictureName(int pairNumber);

// Card back n (1..6) by its pattern ("решётка"); the one table of these names.
QString backPictureName(int backNumber);

// The card set (1..16) that stands at slot 0..15, and the slot where a card set stands.
int cardAtSlot(const MainWindow& model, int slot);
int slotOf(const MainWindow& model, int card);

// The layer a player sees of card set 1..16 (the topmost visible one), or nothing when the card
// is off the board.
std::optional<Layer> seenLayer(const MainWindow& model, int card);

// "Карта рубашкой вверх", "Открытая карта: солнце", "Найденная пара: солнце"; a face-down card
// says nothing of its picture.
QString cardName(const MainWindow& model, int card);

// A place in a grid, rows and columns counted from 1: "Ряд 2, столбец 3".
QString placeText(int row, int column);

// Where the card lies: "Ряд 2, столбец 3".
QString cardPlace(const MainWindow& model, int card);

// What status line Label1..Label6 is for: "Итог хода", "Очки" ...
QString statusLineRole(int labelNumber);

} // namespace lumora::ui
