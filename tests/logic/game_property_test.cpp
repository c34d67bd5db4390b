// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random play from a fixed seed: clicks anywhere on the board or on a card whose twin is up,
// timer ticks, New game, the levels and Continue. After every step the board and the score must
// be consistent with the rules, however the steps interleave.
#include "logic/game_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace lumora {
namespace {

using testing::CardState;
using testing::GameTest;
using testing::stateOf;

// What an observer of the play expects, kept from the events alone.
struct Expected {
    std::int32_t score = 0;
    std::uint16_t streak = 0;
    int pairsFoundInDeal = 0;

    void newDeal(bool keepScore)
    {
        if (!keepScore)
            score = 0;
        streak = 0;
        pairsFoundInDeal = 0;
    }
};

class RandomPlay : public GameTest {
protected:
    RandomPlay()
    {
        // No score earns a place, so the record check never opens a window.
        for (int rank = 1; rank <= RecordCount; ++rank)
            app.form3.score(rank).shown.text = "2147483647";
    }

    // A card turned up whose twin is still face down, if there is one.
    std::optional<int> twinOfATurnedUpCard() const
    {
        for (int card = 1; card <= CardCount; ++card)
            if (stateOf(main, card) == CardState::TurnedUp &&
                stateOf(main, twinOf(card)) == CardState::FaceDown)
                return twinOf(card);
        return std::nullopt;
    }

    std::mt19937 random{20261216};
    Expected expected;
    int skill = 50; // how often the player clicks the twin of a card turned up, per mille
    int wrongPairs = 0;
    int wins = 0;
    int losses = 0;
    int pairsFound = 0;
};

TEST_F(RandomPlay, keepsTheBoardTheScoreAndTheWinTestConsistent)
{
    const auto chance = [this](int perMille) {
        return std::uniform_int_distribution<int>(0, 999)(random) < perMille;
    };
    for (int step = 0; step < 12000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const bool bannerBefore = main.Label4.visible;
        const std::uint16_t movesBefore = game.MovesUsed;
        bool pairFoundNow = false;

        // After a loss the player soon starts again; after a win Continue is likelier than a
        // new game or a level, which leaves Continue enabled on the next deal. Otherwise a new
        // game breaks in rarely.
        const bool lost = main.Label4.visible && main.Label4.text == "Игра окончена";
        const bool won = main.Label4.visible && main.Label4.text == "Вы выиграли!";
        if (chance(lost ? 200 : won ? 50 : 5)) {
            void (*const commands[])(Lumora&) = {form1::Button1Click, form1::N5Click,
                                                 form1::N6Click, form1::N7Click};
            auto command = commands[std::uniform_int_distribution<int>(0, 3)(random)];
            ASSERT_TRUE(app.dispatch([&] { command(app); }));
            expected.newDeal(false);
            skill = std::uniform_int_distribution<int>(0, 100)(random);
        } else if (main.Button2.enabled && chance(won ? 150 : 20)) {
            ASSERT_TRUE(app.dispatch([&] { form1::Button2Click(app); }));
            expected.newDeal(true);
        } else if (chance(150)) {
            tick();
        } else {
            // Some clicks go where a player with a memory would click, the rest anywhere.
            int x = std::uniform_int_distribution<int>(0, 330)(random);
            int y = std::uniform_int_distribution<int>(0, 330)(random);
            if (const std::optional<int> twin = twinOfATurnedUpCard(); twin && chance(skill)) {
                x = main.back(*twin).left + 20;
                y = main.back(*twin).top + 20;
            }
            const std::optional<CardImage> hit = main.topmostImageAt(x, y);
            if (hit && hit->layer == Layer::Back) {
                pairFoundNow = main.face(twinOf(hit->card)).visible;
                ASSERT_TRUE(app.dispatch([&] { form1::backImageClick(app, hit->card); }));
            }
        }

        if (pairFoundNow) {
            ++pairsFound;
            ++expected.pairsFoundInDeal;
            ++expected.streak;
            expected.score += 100 * expected.streak;
        }
        if (game.MovesUsed == movesBefore + 1) { // a wrong pair
            expected.streak = 0;
            ++wrongPairs;
        }

        for (int card = 1; card <= CardCount; ++card)
            ASSERT_NE(stateOf(main, card), CardState::Inconsistent) << "card " << card;
        ASSERT_TRUE(testing::cardsOnDistinctSlots(main));
        ASSERT_EQ(game.Score, expected.score);
        ASSERT_EQ(game.Streak, expected.streak);

        const bool wonNow = !bannerBefore && main.Label4.visible && main.Label4.text == "Вы выиграли!";
        const bool lostNow = !bannerBefore && main.Label4.visible && main.Label4.text == "Игра окончена";
        ASSERT_EQ(wonNow, pairFoundNow && expected.pairsFoundInDeal == PairCount);
        ASSERT_EQ(game.PairPoints % 800, (100 * expected.pairsFoundInDeal) % 800);
        wins += wonNow;
        losses += lostNow;
    }
    // The play reached what it is meant to check.
    EXPECT_GT(wins, 20);
    EXPECT_GT(losses, 20);
    EXPECT_GT(pairsFound, 500);
    EXPECT_GT(wrongPairs, 500);
}

} // namespace
} // namespace lumora
