// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level commands "Легкая", "Средняя", "Сложная": New game with the moves allowed per deal
// and the game-type line set, and both buttons left as they are.
#include "app/lumora.h"
#include "game/commands.h"
#include "game/new_game.h"

#include <cstdint>
#include <string>

namespace lumora::form1 {

namespace {

void startLevel(Lumora& app, std::uint16_t movesAllowed, const std::string& gameTypeLine)
{
    startNewGame(app, [&] {
        app.form1.game.MovesAllowed = movesAllowed;
        app.form1.Label6.text = gameTypeLine;
    });
}

} // namespace

void N5Click(Lumora& app) { startLevel(app, 18, "Тип игры: легкая"); }
void N6Click(Lumora& app) { startLevel(app, 10, "Тип игры: средняя"); }
void N7Click(Lumora& app) { startLevel(app, 7, "Тип игры: сложная"); }

} // namespace lumora::form1
