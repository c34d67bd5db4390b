// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deal: every card set face down on a slot of its own, drawn at random, with fresh pictures
// and blank status lines. New game, the level commands and Continue share it.
#pragma once

#include "board/main_window.h"

namespace lumora {

// Step 1 of the deal: every slot free again, holding its own coordinates.
void fillSlotTables(GameVariables& game);

// The slot placement: draws slots until it meets a free one, takes it (both its entries become
// 0) and moves the face, back and matched image there, in that order.
void placeInFreeSlot(GameVariables& game, Image& face, Image& back, Image& matched);

// The whole deal, in its order: slot tables, placement of card sets 1..16, backs shown, back
// picture loaded into Image17..Image32, face pictures into Image1..Image16, faces and matched
// images hidden, status lines blanked and the banner hidden. A picture that cannot be loaded
// stops the deal at that image; the steps before it stay done.
void deal(MainWindow& form1);

} // namespace lumora
