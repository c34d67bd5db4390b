// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// New game ("Новая игра" and the menu item "Новая"): judges the game it ends, then deals afresh
// with the score at zero and the difficulty unchanged.
#include "game/new_game.h"

#include "app/lumora.h"
#include "game/commands.h"
#include "game/deal.h"
#include "records/record_check.h"

namespace lumora {

void startNewGame(Lumora& app, const std::function<void()>& beforeDeal)
{
    MainWindow& form1 = app.form1;
    form1.game.BackPicturePath = app.form6.Label1.text;
    checkRecordOfGameNotLost(app);
    beforeDeal();
    deal(form1);
    form1.Label6.visible = true;
    form1.game.Score = 0;
    form1.game.PairPoints = 0;
    form1.game.MovesUsed = 0;
    form1.game.Streak = 0;
    form1.game.gameOffered = false; // a new game, to be judged when it ends
    // Button1 and a pending flip-back are left as they are.
}

namespace form1 {

void Button1Click(Lumora& app)
{
    startNewGame(app, [&app] { app.form1.Button2.enabled = false; });
}

} // namespace form1
} // namespace lumora
