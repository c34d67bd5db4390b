// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Turning cards: a first card, a pair found and its growing bonus, a wrong pair and its
// flip-back, clicks while a flip-back is pending, and the win and loss that end a deal.
#include "game/moves_left.h"
#include "logic/game_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

using testing::CardState;
using testing::GameTest;
using testing::stateOf;

class TurnCard : public GameTest {
protected:
    TurnCard() { EXPECT_TRUE(app.dispatch([&] { form1::Button1Click(app); })); }

    void expectBoardCleared()
    {
        for (int card = 1; card <= CardCount; ++card)
            EXPECT_EQ(stateOf(main, card), CardState::OffTheBoard) << card;
        EXPECT_FALSE(main.Label1.visible || main.Label2.visible || main.Label3.visible);
        EXPECT_TRUE(main.Label4.visible && main.Label5.visible);
        EXPECT_FALSE(main.Timer1.enabled);
        for (int card = 1; card <= CardCount; ++card)
            EXPECT_FALSE(clickCard(card)) << "nothing on the board takes a click";
    }
};

TEST_F(TurnCard, firstCardOfATurnOnlyShowsTheScore)
{
    ASSERT_TRUE(clickCard(5));
    EXPECT_EQ(stateOf(main, 5), CardState::TurnedUp);
    EXPECT_EQ(main.Label2.text, "Очки: 0");
    EXPECT_EQ(main.Label1.text, " ");
    EXPECT_EQ(main.Label3.text, " ");
    EXPECT_FALSE(main.Timer1.enabled);
    EXPECT_EQ(game.MovesUsed, 0);
    EXPECT_FALSE(clickCard(5)) << "a turned-up card shows its face, which takes no click";
}

// Pairs found in a row score 100, 200, ... 800: a perfect deal is worth 3600.
TEST_F(TurnCard, perfectDealScoresAGrowingBonusUpTo3600)
{
    std::int32_t expected = 0;
    for (int pair = 1; pair <= PairCount; ++pair) {
        SCOPED_TRACE(pair);
        ASSERT_FALSE(main.Label4.visible) << "won before the eighth pair";
        findPair(pair);
        expected += 100 * pair;
        EXPECT_EQ(game.Score, expected);
        EXPECT_EQ(game.Streak, pair);
        EXPECT_EQ(game.PairPoints, 100 * pair);
        if (pair < PairCount) {
            EXPECT_EQ(main.Label1.text, "Угадали!");
            EXPECT_EQ(main.Label2.text, "Очки: " + std::to_string(expected));
            EXPECT_EQ(stateOf(main, pair), CardState::Matched);
            EXPECT_EQ(stateOf(main, pair + PairCount), CardState::Matched);
            EXPECT_NE(main.matched(pair).picture, nullptr);
            EXPECT_NE(main.matched(pair + PairCount).picture, nullptr);
            EXPECT_FALSE(clickCard(pair)) << "a matched card takes no click";
        }
    }
    EXPECT_EQ(game.Score, 3600);
}

// The pair is judged by the twin's face alone, whichever card of the pair comes first.
TEST_F(TurnCard, findsThePairFromEitherCard)
{
    ASSERT_TRUE(clickCard(12));
    ASSERT_TRUE(clickCard(4));
    EXPECT_EQ(stateOf(main, 4), CardState::Matched);
    EXPECT_EQ(stateOf(main, 12), CardState::Matched);
    EXPECT_EQ(game.Score, 100);
}

TEST_F(TurnCard, wrongPairCostsAMoveAndTurnsBackOnTheTick)
{
    findPair(3);
    ASSERT_TRUE(clickCard(1));
    ASSERT_TRUE(clickCard(2));
    EXPECT_EQ(main.Label1.text, "Неверно...");
    EXPECT_EQ(main.Label2.text, "Очки: 100");
    EXPECT_EQ(main.Label3.text, "Осталось 17 ходов");
    EXPECT_EQ(game.Streak, 0);
    EXPECT_EQ(game.MovesUsed, 1);
    EXPECT_EQ(game.Score, 100);
    EXPECT_TRUE(main.Timer1.enabled);
    EXPECT_EQ(main.Timer1.interval, 400);
    EXPECT_EQ(stateOf(main, 1), CardState::TurnedUp);
    EXPECT_EQ(stateOf(main, 2), CardState::TurnedUp);

    ASSERT_TRUE(tick());
    EXPECT_EQ(stateOf(main, 1), CardState::FaceDown);
    EXPECT_EQ(stateOf(main, 2), CardState::FaceDown);
    EXPECT_FALSE(main.Timer1.enabled);
    // Matched cards get their backs back beneath their matched images, and still take no click.
    EXPECT_TRUE(main.back(3).visible);
    EXPECT_EQ(stateOf(main, 3), CardState::Matched);
    EXPECT_FALSE(clickCard(3));
    EXPECT_FALSE(clickCard(11));
    EXPECT_EQ(main.Label1.text, "Неверно...") << "the tick leaves the lines alone";

    findPair(4); // the streak starts again at 100
    EXPECT_EQ(game.Score, 200);
}

// A third click while the wrong pair is still up: its twin showing finds the pair, otherwise
// two other faces show (even) and it opens a turn. The tick turns down what is still up.
TEST_F(TurnCard, thirdClickDuringTheFlipBackFindsAPairOrOpensATurn)
{
    ASSERT_TRUE(clickCard(1));
    ASSERT_TRUE(clickCard(2));
    ASSERT_TRUE(clickCard(9)); // the twin of card 1
    EXPECT_EQ(main.Label1.text, "Угадали!");
    EXPECT_EQ(game.Streak, 1);
    EXPECT_EQ(game.Score, 100);
    EXPECT_EQ(game.MovesUsed, 1);
    EXPECT_EQ(stateOf(main, 1), CardState::Matched);
    EXPECT_TRUE(main.Timer1.enabled) << "a pair found does not touch the timer";
    ASSERT_TRUE(tick());
    EXPECT_EQ(stateOf(main, 2), CardState::FaceDown);
    EXPECT_EQ(stateOf(main, 1), CardState::Matched);

    ASSERT_TRUE(clickCard(3));
    ASSERT_TRUE(clickCard(4)); // wrong again
    ASSERT_TRUE(clickCard(5)); // not the twin of 3 or 4: a first card
    EXPECT_EQ(game.MovesUsed, 2);
    EXPECT_EQ(main.Label1.text, "Неверно...");
    EXPECT_EQ(main.Label3.text, "Осталось 16 ходов");
    EXPECT_EQ(stateOf(main, 5), CardState::TurnedUp);
    ASSERT_TRUE(tick());
    for (int card : {3, 4, 5})
        EXPECT_EQ(stateOf(main, card), CardState::FaceDown) << card;
}

// After such a third click three other faces show (odd): a fourth click whose twin is not up is
// a further wrong pair, and the timer stays on its first schedule.
TEST_F(TurnCard, fourthClickDuringTheFlipBackIsAFurtherWrongPair)
{
    findPair(8);
    ASSERT_TRUE(clickCard(1));
    ASSERT_TRUE(clickCard(2));
    ASSERT_TRUE(clickCard(3));
    const Timer before = main.Timer1;
    ASSERT_TRUE(clickCard(4));
    EXPECT_EQ(game.MovesUsed, 2);
    EXPECT_EQ(game.Streak, 0);
    EXPECT_EQ(main.Label3.text, "Осталось 16 ходов");
    EXPECT_EQ(main.Timer1.enabled, before.enabled);
    EXPECT_EQ(main.Timer1.interval, before.interval);
    // A fifth click with its twin up still finds the pair.
    ASSERT_TRUE(clickCard(11));
    EXPECT_EQ(game.Streak, 1);
    EXPECT_EQ(game.Score, 200);
    ASSERT_TRUE(tick());
    for (int card : {1, 2, 4})
        EXPECT_EQ(stateOf(main, card), CardState::FaceDown) << card;
}

TEST_F(TurnCard, eighthPairWinsTheDealEvenWithAFlipBackPending)
{
    ASSERT_TRUE(clickCard(1));
    ASSERT_TRUE(clickCard(2));
    ASSERT_TRUE(main.Timer1.enabled);
    ASSERT_TRUE(clickCard(9));
    ASSERT_TRUE(clickCard(10));
    for (int pair = 3; pair <= PairCount; ++pair)
        findPair(pair);
    EXPECT_EQ(game.Score, 100 + 200 + 300 + 400 + 500 + 600 + 700 + 800);
    EXPECT_EQ(main.Label4.text, "Вы выиграли!");
    EXPECT_EQ(main.Label5.text, "Нажмите \"Продолжить\"");
    EXPECT_FALSE(main.Button1.enabled);
    EXPECT_TRUE(main.Button2.enabled);
    expectBoardCleared();
}

// The wrong pair that uses the last move loses: the count of 0 is written, then hidden.
TEST_F(TurnCard, lastAllowedWrongPairLosesTheGame)
{
    ASSERT_TRUE(app.dispatch([&] { form1::N7Click(app); }));
    findPair(5);
    findPair(6);
    for (int move = 1; move <= 7; ++move) {
        ASSERT_FALSE(main.Label4.visible) << "lost before the last move";
        ASSERT_TRUE(clickCard(1));
        ASSERT_TRUE(clickCard(2));
        if (move < 7)
            ASSERT_TRUE(tick());
    }
    EXPECT_EQ(main.Label3.text, "Осталось 0 ходов");
    EXPECT_EQ(main.Label4.text, "Игра окончена");
    EXPECT_EQ(main.Label5.text, "Ваш результат: 300");
    EXPECT_FALSE(main.Button2.enabled);
    EXPECT_TRUE(main.Button1.enabled);
    expectBoardCleared();
}

// A loss keeps "Новая игра" as it is, disabled too (after a win and a level command).
TEST_F(TurnCard, lossLeavesNewGameDisabledWhenItWasAndDisablesContinue)
{
    for (int pair = 1; pair <= PairCount; ++pair)
        findPair(pair);
    ASSERT_TRUE(app.dispatch([&] { form1::N7Click(app); }));
    ASSERT_TRUE(main.Button2.enabled);
    for (int move = 1; move <= 7; ++move) {
        ASSERT_TRUE(clickCard(1));
        ASSERT_TRUE(clickCard(2));
        ASSERT_TRUE(tick() || move == 7);
    }
    EXPECT_EQ(main.Label5.text, "Ваш результат: 0");
    EXPECT_FALSE(main.Button1.enabled);
    EXPECT_FALSE(main.Button2.enabled);
}

// The moves-left line after each wrong pair of a level, down to the one that loses.
struct MovesLeftRun {
    void (*level)(Lumora&);
    std::vector<std::string> texts;
};

class MovesLeftLine : public TurnCard, public ::testing::WithParamInterface<MovesLeftRun> {};

TEST_P(MovesLeftLine, countsDownWithTheEndingOfEachNumber)
{
    ASSERT_TRUE(app.dispatch([&] { GetParam().level(app); }));
    std::vector<std::string> shown;
    while (!main.Label4.visible) {
        ASSERT_TRUE(clickCard(1));
        ASSERT_TRUE(clickCard(2));
        shown.push_back(main.Label3.text);
        tick();
    }
    EXPECT_EQ(shown, GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(
    , MovesLeftLine,
    ::testing::Values(
        MovesLeftRun{form1::N5Click,
                     {"Осталось 17 ходов", "Осталось 16 ходов", "Осталось 15 ходов",
                      "Осталось 14 ходов", "Осталось 13 ходов", "Осталось 12 ходов",
                      "Осталось 11 ходов", "Осталось 10 ходов", "Осталось 9 ходов",
                      "Осталось 8 ходов", "Осталось 7 ходов", "Осталось 6 ходов",
                      "Осталось 5 ходов", "Осталось 4 хода", "Осталось 3 хода", "Осталось 2 хода",
                      "Остался 1 ход", "Осталось 0 ходов"}},
        MovesLeftRun{form1::N6Click,
                     {"Осталось 9 ходов", "Осталось 8 ходов", "Осталось 7 ходов",
                      "Осталось 6 ходов", "Осталось 5 ходов", "Осталось 4 хода", "Осталось 3 хода",
                      "Осталось 2 хода", "Остался 1 ход", "Осталось 0 ходов"}},
        MovesLeftRun{form1::N7Click,
                     {"Осталось 6 ходов", "Осталось 5 ходов", "Осталось 4 хода", "Осталось 3 хода",
                      "Осталось 2 хода", "Остался 1 ход", "Осталось 0 ходов"}}),
    [](const ::testing::TestParamInfo<MovesLeftRun>& info) {
        return std::to_string(info.param.texts.size()) + "Moves";
    });

// Numbers the game never shows still take an ending: every one but 1..4 that of 5.
TEST(MovesLeftText, givesEveryNumberOutside1To4TheEndingOf5)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {-1, "Осталось -1 ходов"}, {0, "Осталось 0 ходов"}, {1, "Остался 1 ход"},
        {2, "Осталось 2 хода"},    {4, "Осталось 4 хода"},  {5, "Осталось 5 ходов"},
        {21, "Осталось 21 ходов"}, {65535, "Осталось 65535 ходов"},
    };
    for (auto [movesLeft, text] : cases)
        EXPECT_EQ(movesLeftText(movesLeft), text) << movesLeft;
}

// A missing picture at a found pair: the counting and the lines are done, the pictures are not.
TEST_F(TurnCard, foundPairStopsAtAMissingPictureBeforeTheWinTest)
{
    for (int pair = 1; pair < PairCount; ++pair)
        findPair(pair);
    folder.remove("pictures\\9.bmp");
    ASSERT_TRUE(clickCard(16));
    EXPECT_FALSE(app.dispatch([&] { form1::backImageClick(app, 8); }));
    EXPECT_EQ(program.platform.errors, std::vector<std::string>{"Cannot open file pictures\\9.bmp."});
    EXPECT_EQ(game.Streak, 8);
    EXPECT_EQ(game.Score, 3600);
    EXPECT_EQ(game.PairPoints, 800);
    EXPECT_EQ(main.Label1.text, "Угадали!");
    EXPECT_EQ(main.Label2.text, "Очки: 3600");
    EXPECT_EQ(stateOf(main, 8), CardState::TurnedUp);
    EXPECT_EQ(stateOf(main, 16), CardState::TurnedUp);
    EXPECT_FALSE(main.Label4.visible) << "the win test was not made";
    EXPECT_TRUE(main.Button1.enabled);
    EXPECT_FALSE(main.Button2.enabled);
}

} // namespace
} // namespace lumora
