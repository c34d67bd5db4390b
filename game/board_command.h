// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands that change the board: New game and the levels, Continue, a click on a card's
// back, the flip-back. Each runs its handler; the program hears of each what a player who cannot
// see the board is told (Lumora::play).
#pragma once

namespace lumora {

class Lumora;

struct BoardCommand {
    enum class Kind {
        NewGame,     // "Новая игра" and the menu item "Новая"
        EasyLevel,   // "Легкая"
        MediumLevel, // "Средняя"
        HardLevel,   // "Сложная"
        Continue,    // "Продолжить"
        CardClick,   // a click on the back image of `card`
        FlipBack,    // the flip-back timer's tick
    };
    Kind kind;
    int card = 0; // the card set 1..16 of a CardClick

    // A deal laid out by this command starts a new game, with the score from none.
    bool startsNewGame() const
    {
        return kind == Kind::NewGame || kind == Kind::EasyLevel || kind == Kind::MediumLevel ||
               kind == Kind::HardLevel;
    }
};

// Runs the command's handler.
void runBoardCommand(Lumora& app, const BoardCommand& command);

} // namespace lumora
