// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Continue after a win: the same game on a fresh deal, with the score and the pairs found kept
// and the streak and moves counted anew; and the win test however long a game runs.
#include "logic/game_test_support.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::CardState;
using testing::GameTest;
using testing::stateOf;

class Continue : public GameTest {
protected:
    Continue() { EXPECT_TRUE(app.dispatch([&] { form1::Button1Click(app); })); }

    bool continueGame() { return app.dispatch([&] { form1::Button2Click(app); }); }

    // Finds pairs 1..8 in order; true when the deal was won exactly at its eighth pair.
    bool winDealAtItsEighthPair()
    {
        for (int pair = 1; pair <= PairCount; ++pair) {
            if (main.Label4.visible)
                return false;
            findPair(pair);
        }
        return main.Label4.visible && main.Label4.text == "Вы выиграли!";
    }
};

TEST_F(Continue, keepsScoreAndPairPointsAndWinsAgainAt1600)
{
    ASSERT_TRUE(clickCard(1));
    ASSERT_TRUE(clickCard(2));
    ASSERT_TRUE(tick());
    ASSERT_TRUE(winDealAtItsEighthPair());
    ASSERT_EQ(game.Score, 3600);
    main.Label6.visible = false; // Continue does not touch the game-type line
    app.form6.Label1.text = "pictures\\1\\5.jpg"; // a back chosen after the win

    ASSERT_TRUE(continueGame());

    EXPECT_TRUE(main.Button1.enabled);
    EXPECT_FALSE(main.Button2.enabled);
    EXPECT_EQ(game.Score, 3600);
    EXPECT_EQ(game.PairPoints, 800);
    EXPECT_EQ(game.Streak, 0);
    EXPECT_EQ(game.MovesUsed, 0);
    EXPECT_EQ(game.BackPicturePath, "pictures\\1\\5.jpg");
    EXPECT_FALSE(main.Label6.visible);
    EXPECT_TRUE(testing::cardsOnDistinctSlots(main));
    for (int card = 1; card <= CardCount; ++card)
        EXPECT_EQ(stateOf(main, card), CardState::FaceDown) << card;
    EXPECT_EQ(main.Label2.text, " ");
    EXPECT_FALSE(main.Label4.visible);

    // The first click shows the kept score; the first pair scores 100 after the long streak.
    ASSERT_TRUE(clickCard(7));
    EXPECT_EQ(main.Label2.text, "Очки: 3600");
    ASSERT_TRUE(clickCard(15));
    EXPECT_EQ(game.Score, 3700);
    ASSERT_TRUE(clickCard(1));
    ASSERT_TRUE(clickCard(2));
    EXPECT_EQ(main.Label3.text, "Осталось 17 ходов") << "the moves start again";
    ASSERT_TRUE(tick());

    for (int pair = 1; pair <= 6; ++pair)
        findPair(pair);
    EXPECT_FALSE(main.Label4.visible) << "seven pairs of the second deal are not a win";
    EXPECT_EQ(game.PairPoints, 1500);
    findPair(8);
    EXPECT_EQ(game.PairPoints, 1600);
    EXPECT_EQ(main.Label4.text, "Вы выиграли!");
    EXPECT_EQ(game.Score, 3700 + 100 + 200 + 300 + 400 + 500 + 600 + 700);
}

// A level command after a win leaves Continue enabled on a deal that may be played in part.
// Continue then starts its deal from the last whole deal, so that deal too is won at its
// eighth pair and not when the pairs of the abandoned one would make up a multiple of 800.
TEST_F(Continue, afterALevelCommandDropsThePairsOfTheAbandonedDeal)
{
    ASSERT_TRUE(winDealAtItsEighthPair());
    ASSERT_TRUE(app.dispatch([&] { form1::N6Click(app); }));
    findPair(1);
    findPair(2);
    findPair(3);
    ASSERT_EQ(game.Score, 600);
    ASSERT_TRUE(main.Button2.enabled);
    ASSERT_TRUE(continueGame());
    EXPECT_EQ(game.Score, 600);
    EXPECT_EQ(game.PairPoints, 0);
    EXPECT_TRUE(winDealAtItsEighthPair());
    EXPECT_EQ(game.PairPoints, 800);
}

TEST_F(Continue, stopsAtAMissingPictureAndCanBeClickedAgain)
{
    ASSERT_TRUE(clickCard(1));
    ASSERT_TRUE(clickCard(2));
    ASSERT_TRUE(tick());
    ASSERT_TRUE(winDealAtItsEighthPair());
    folder.remove("pictures\\7.bmp");
    EXPECT_FALSE(continueGame());
    EXPECT_EQ(program.platform.errors, std::vector<std::string>{"Cannot open file pictures\\7.bmp."});
    EXPECT_TRUE(main.Button1.enabled);
    EXPECT_TRUE(main.Button2.enabled);
    EXPECT_EQ(game.MovesUsed, 1);
    EXPECT_EQ(game.Streak, 8);
    EXPECT_TRUE(main.back(1).visible);
    EXPECT_TRUE(main.Label4.visible) << "the banner is hidden after the failing load only";
}

// The 16-bit PairPoints would pass 65535 at the 656th pair of a game (the last of the 82nd
// deal). A long game keeps winning each deal exactly at its eighth pair.
TEST_F(Continue, winsEveryDealAtItsEighthPairPastTheSixteenBitLimit)
{
    const int deals = 90;
    for (int deal = 1; deal <= deals; ++deal) {
        SCOPED_TRACE(deal);
        ASSERT_TRUE(winDealAtItsEighthPair());
        ASSERT_EQ(game.PairPoints % 800, 0);
        ASSERT_TRUE(continueGame());
    }
    EXPECT_EQ(game.Score, deals * 3600);
}

} // namespace
} // namespace lumora
