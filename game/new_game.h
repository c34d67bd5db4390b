// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps New game and the level commands share: judge the game that ends, deal, start the
// score again.
#pragma once

#include <functional>

namespace lumora {

class Lumora;

// Takes the current card back, runs the record check, then `beforeDeal` (the command's own
// step), the deal, shows the game-type line and sets the counters to zero.
void startNewGame(Lumora& app, const std::function<void()>& beforeDeal);

} // namespace lumora
