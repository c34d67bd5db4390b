// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record check: whether a finished game's score earns a place in the table.
#include "records/record_check.h"

#include "app/lumora.h"
#include "board/failure.h"
#include "records/score_text.h"

#include <functional>

namespace lumora {

namespace {

const std::string lostBanner = "Игра окончена";

std::string lostResultText(const Lumora& app)
{
    return "Ваш результат: " + std::to_string(app.form1.game.Score);
}

bool lostResultStands(const Lumora& app) { return app.form1.Label5.text == lostResultText(app); }

// The first rank whose shown score is below the game's score. The score texts are read only
// down to that rank: a text further down that is not a number never fails the check.
std::optional<int> rankEarned(const Lumora& app)
{
    for (int rank = 1; rank <= RecordCount; ++rank)
        if (scoreFromText(app.form3.score(rank).shown.text) < app.form1.game.Score)
            return rank;
    return std::nullopt;
}

// Offers the game's rank in the New-record window while `stillOffered`. A game already offered
// is not judged again.
void searchRank(Lumora& app, const std::function<bool()>& stillOffered)
{
    MainWindow& main = app.form1;
    if (main.game.gameOffered || !stillOffered())
        return;
    if (const std::optional<int> rank = rankEarned(app)) {
        main.Label7.text = std::to_string(main.game.Score);
        main.Label8.text = std::to_string(*rank);
        main.game.gameOffered = true;
        // Returns once the name is entered and the Records window has been closed.
        app.platform.showModal(FormId::Form5);
    }
}

} // namespace

void checkRecordOfGameNotLost(Lumora& app)
{
    // Every New game and level command passes here before it deals, so the next lost game
    // is judged afresh.
    app.form3.lostGameFailure.clear();
    if (app.form1.Label4.text == lostBanner)
        return;
    searchRank(app, [] { return true; });
}

std::optional<int> rankAwaitingLostGame(const Lumora& app)
{
    if (app.form1.game.gameOffered || !lostResultStands(app))
        return std::nullopt;
    try {
        return rankEarned(app);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

namespace form1 {

void FormMouseMove(Lumora& app)
{
    const auto resultStands = [&app] { return lostResultStands(app); };
    if (!resultStands()) {
        app.form3.lostGameFailure.clear();
        return;
    }
    // The search runs at every movement, as the table can change meanwhile (the Records
    // window's showing refreshes the shown texts). A failure of it is reported once per lost
    // game, not at every movement, which would leave the window unusable by mouse.
    try {
        searchRank(app, resultStands);
    } catch (const Failure& failure) {
        if (app.form3.lostGameFailure == failure.what())
            return;
        app.form3.lostGameFailure = failure.what();
        throw;
    }
}

} // namespace form1
} // namespace lumora
