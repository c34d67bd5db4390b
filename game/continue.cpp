// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Continue ("Продолжить") after a won deal: a fresh deal in the same game, with the score and
// the pairs found kept and the streak and the wrong pairs counted anew.
#include "game/commands.h"

#include "app/lumora.h"
#include "game/deal.h"

namespace lumora::form1 {

void Button2Click(Lumora& app)
{
    MainWindow& form1 = app.form1;
    form1.Button1.enabled = true;
    form1.game.BackPicturePath = app.form6.Label1.text;
    deal(form1);
    form1.Button2.enabled = false;
    form1.game.MovesUsed = 0;
    form1.game.Streak = 0;
    // After a win PairPoints is a whole number of deals. A level command after a win leaves this
    // button enabled on a deal played only in part; its pairs are dropped here, or the next deal
    // would be declared won before its eighth pair.
    form1.game.PairPoints = static_cast<std::uint16_t>(form1.game.PairPoints -
                                                       form1.game.PairPoints % 800);
}

} // namespace lumora::form1
