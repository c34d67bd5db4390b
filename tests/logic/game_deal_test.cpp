// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// New game and the level commands: what a deal leaves on the board, what it resets and what it
// leaves alone, and where a missing picture stops it.
#include "game/deal.h"
#include "logic/game_test_support.h"
#include "records/new_record.h"
#include "records/records_files.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::CardState;
using testing::GameTest;
using testing::cardsOnDistinctSlots;
using testing::stateOf;

class NewGame : public GameTest {
protected:
    bool newGame() { return app.dispatch([&] { form1::Button1Click(app); }); }

    // Plays a deal to its end with every pair found at the first try.
    void winDeal()
    {
        for (int pair = 1; pair <= PairCount; ++pair)
            findPair(pair);
    }

    // Where each card set of the next deal will stand, from the generator's current state.
    std::array<int, CardCount> slotsOfNextDeal() const
    {
        GameVariables scratch = game;
        fillSlotTables(scratch);
        std::array<int, CardCount> slots{};
        for (int card = 1; card <= CardCount; ++card) {
            Image face, back, matched;
            placeInFreeSlot(scratch, face, back, matched);
            for (int slot = 0; slot < SlotCount; ++slot)
                if (slotLeft(slot) == face.left && slotTop(slot) == face.top)
                    slots[static_cast<std::size_t>(card - 1)] = slot;
        }
        return slots;
    }
};

TEST_F(NewGame, dealsEveryCardFaceDownAndStartsTheScoreAgain)
{
    ASSERT_TRUE(newGame());
    findPair(2); // a matched pair, a score and a verdict
    ASSERT_TRUE(clickCard(5));
    ASSERT_TRUE(clickCard(6)); // a wrong pair: a move used and the moves-left line written
    ASSERT_TRUE(tick());
    ASSERT_TRUE(clickCard(7)); // a card left turned up
    const Picture* matchedPicture = main.matched(2).picture.get();
    ASSERT_NE(matchedPicture, nullptr);
    app.form6.Label1.text = "pictures\\1\\4.jpg"; // a card back chosen meanwhile

    ASSERT_TRUE(newGame());

    EXPECT_TRUE(cardsOnDistinctSlots(main));
    for (int card = 1; card <= CardCount; ++card) {
        EXPECT_EQ(stateOf(main, card), CardState::FaceDown) << card;
        EXPECT_NE(main.back(card).picture, nullptr) << card;
        EXPECT_NE(main.face(card).picture, nullptr) << card;
    }
    // A deal only hides the matched images; they keep the picture they were last given.
    EXPECT_EQ(main.matched(2).picture.get(), matchedPicture);
    EXPECT_EQ(game.BackPicturePath, "pictures\\1\\4.jpg");
    for (const Label* blank : {&main.Label1, &main.Label2, &main.Label3}) {
        EXPECT_TRUE(blank->visible);
        EXPECT_EQ(blank->text, " ");
    }
    for (const Label* banner : {&main.Label4, &main.Label5}) {
        EXPECT_FALSE(banner->visible);
        EXPECT_EQ(banner->text, " ");
    }
    EXPECT_TRUE(main.Label6.visible);
    EXPECT_EQ(main.Label6.text, "Тип игры: легкая");
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(game.PairPoints, 0);
    EXPECT_EQ(game.MovesUsed, 0);
    EXPECT_EQ(game.Streak, 0);
    EXPECT_EQ(game.MovesAllowed, 18);
    EXPECT_TRUE(main.Button1.enabled);
    EXPECT_FALSE(main.Button2.enabled);
}

// The record check judges the game in progress before anything of it is reset.
TEST_F(NewGame, runsTheRecordCheckBeforeItDeals)
{
    ASSERT_TRUE(newGame());
    winDeal();
    ASSERT_TRUE(app.dispatch([&] { form1::Button2Click(app); }));
    for (int pair = 1; pair <= PairCount; ++pair)
        findPair(pair); // 7200: a place in any table of the shipped records
    std::int32_t scoreSeenByTheCheck = -1;
    bool boardStillWon = false;
    program.platform.player[FormId::Form5] = [&] {
        scoreSeenByTheCheck = game.Score;
        boardStillWon = main.Label4.visible && main.Button2.enabled;
    };
    ASSERT_TRUE(newGame());
    EXPECT_EQ(scoreSeenByTheCheck, 7200);
    EXPECT_TRUE(boardStillWon);
    EXPECT_EQ(game.Score, 0);
}

// "Новая" in the menu is never disabled: after a win it deals, and "Новая игра" stays disabled
// until Continue.
TEST_F(NewGame, afterAWinLeavesNewGameDisabledAndDisablesContinue)
{
    ASSERT_TRUE(newGame());
    winDeal();
    ASSERT_FALSE(main.Button1.enabled);
    ASSERT_TRUE(main.Button2.enabled);
    ASSERT_TRUE(newGame());
    EXPECT_FALSE(main.Button1.enabled);
    EXPECT_FALSE(main.Button2.enabled);
    EXPECT_EQ(stateOf(main, 1), CardState::FaceDown);
}

// A new deal does not stop the flip-back timer: its tick turns down a card of the new deal.
TEST_F(NewGame, leavesAPendingFlipBackToTurnDownCardsOfTheNewDeal)
{
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(clickCard(1));
    ASSERT_TRUE(clickCard(2));
    ASSERT_TRUE(main.Timer1.enabled);
    ASSERT_TRUE(newGame());
    EXPECT_TRUE(main.Timer1.enabled);
    EXPECT_EQ(main.Timer1.interval, 400);
    ASSERT_TRUE(clickCard(3));
    ASSERT_EQ(stateOf(main, 3), CardState::TurnedUp);
    ASSERT_TRUE(tick());
    EXPECT_EQ(stateOf(main, 3), CardState::FaceDown);
    EXPECT_FALSE(main.Timer1.enabled);
}

// A face picture missing: the deal has moved the cards and shown the backs, loaded the backs
// and the faces before the missing file, and stops there with every earlier step kept.
TEST_F(NewGame, stopsAtAMissingFacePictureAfterTheBacksAreShown)
{
    ASSERT_TRUE(newGame());
    findPair(6);
    ASSERT_TRUE(clickCard(1)); // turned up when the next deal starts
    std::vector<const Picture*> facePictures;
    for (const Image& face : main.faces)
        facePictures.push_back(face.picture.get());
    const std::array<int, CardCount> slots = slotsOfNextDeal();
    folder.remove("pictures\\5.bmp");
    app.form6.Label1.text = "pictures\\1\\2.jpg";

    EXPECT_FALSE(newGame());

    ASSERT_EQ(program.platform.errors, std::vector<std::string>{"Cannot open file pictures\\5.bmp."});
    EXPECT_FALSE(main.Button2.enabled); // done before the deal
    for (int card = 1; card <= CardCount; ++card) {
        EXPECT_EQ(testing::slotOf(main, card), slots[static_cast<std::size_t>(card - 1)]) << card;
        EXPECT_TRUE(main.back(card).visible) << card;
        // Cards 1..3 have their face loaded anew; card 4 failed and the rest were not reached.
        const bool reloaded = card <= 3;
        EXPECT_EQ(main.face(card).picture.get() != facePictures[static_cast<std::size_t>(card - 1)],
                  reloaded)
            << card;
    }
    // Nothing after the failing load: the turned-up face and the matched pair stay in view,
    // the lines and the counters are as the last click left them.
    EXPECT_TRUE(main.face(1).visible);
    EXPECT_TRUE(main.matched(6).visible && main.matched(14).visible);
    EXPECT_EQ(main.Label1.text, "Угадали!");
    EXPECT_EQ(main.Label2.text, "Очки: 100");
    EXPECT_EQ(game.Score, 100);
    EXPECT_EQ(game.PairPoints, 100);
    EXPECT_EQ(game.Streak, 1);
    EXPECT_EQ(game.BackPicturePath, "pictures\\1\\2.jpg");
}

// The first deal failing: the game-type line is not shown, the level already changed.
TEST_F(NewGame, levelCommandStoppedByAMissingPictureHasSetItsLevelOnly)
{
    folder.remove("pictures\\2.jpg");
    EXPECT_FALSE(app.dispatch([&] { form1::N7Click(app); }));
    EXPECT_EQ(program.platform.errors, std::vector<std::string>{"Cannot open file pictures\\2.jpg."});
    EXPECT_EQ(game.MovesAllowed, 7);
    EXPECT_EQ(main.Label6.text, "Тип игры: сложная");
    EXPECT_FALSE(main.Label6.visible);
    for (int card = 1; card <= CardCount; ++card) {
        EXPECT_TRUE(main.back(card).visible);
        EXPECT_NE(main.back(card).picture, nullptr);
        EXPECT_EQ(main.face(card).picture, nullptr);
    }
}

// A game is entered into the records table at most once. A level command after a won deal
// offers its score and the name is entered; then its deal fails on a missing face picture, and
// the game is not over. Neither the command tried again, nor a pair found on the board the
// failed deal left (the score rises, but it is the same game), nor Continue once the picture is
// back makes it a game to offer again; only a completed deal of New game or a level does.
TEST_F(NewGame, entersAGameOnceThoughTheDealAfterItsCheckFailedAndTheGameWentOn)
{
    ASSERT_TRUE(newGame());
    winDeal(); // 3600: rank 4 of the shipped table; "Продолжить" enabled
    std::vector<std::int32_t> offers;
    program.platform.player[FormId::Form5] = [&] {
        offers.push_back(game.Score);
        app.form5.Edit1 = "Игрок";
        form5::Button1Click(app);
    };
    const std::string missing = folder.read("pictures\\5.bmp");
    folder.remove("pictures\\5.bmp");

    EXPECT_FALSE(app.dispatch([&] { form1::N6Click(app); }));
    EXPECT_EQ(offers, std::vector<std::int32_t>{3600});
    EXPECT_FALSE(app.dispatch([&] { form1::N6Click(app); }));
    findPair(1); // the ninth pair in a row: 4500
    ASSERT_EQ(game.Score, 4500);
    EXPECT_FALSE(app.dispatch([&] { form1::N6Click(app); }));
    ASSERT_EQ(program.platform.errors.size(), 3u);

    folder.write("pictures\\5.bmp", missing);
    ASSERT_TRUE(main.Button2.enabled);
    ASSERT_TRUE(app.dispatch([&] { form1::Button2Click(app); }));
    ASSERT_TRUE(newGame());
    EXPECT_EQ(offers, std::vector<std::int32_t>{3600});
    EXPECT_EQ(game.Score, 0);
    const std::vector<std::string> table = {"5400", "4300", "3600", "3600", "3100",
                                            "2500", "2100", "1600", "1200", "800"};
    for (int rank = 1; rank <= RecordCount; ++rank)
        EXPECT_EQ(folder.read(scoreFilePath(rank)), table[static_cast<std::size_t>(rank - 1)])
            << rank;
    EXPECT_EQ(folder.read(nameFilePath(4)), "\xc8\xe3\xf0\xee\xea"); // "Игрок" in Windows-1251

    // The game that New game began is judged when it ends.
    winDeal();
    ASSERT_TRUE(newGame());
    EXPECT_EQ(offers, (std::vector<std::int32_t>{3600, 3600}));
}

struct Level {
    void (*command)(Lumora&);
    std::uint16_t movesAllowed;
    const char* gameTypeLine;
};

class LevelCommand : public NewGame, public ::testing::WithParamInterface<Level> {};

TEST_P(LevelCommand, setsItsMovesAndGameTypeLineAndDealsAtScoreZero)
{
    ASSERT_TRUE(newGame());
    findPair(3);
    ASSERT_TRUE(clickCard(1));
    ASSERT_TRUE(clickCard(2));
    ASSERT_NE(main.Label3.text, " ");
    ASSERT_TRUE(app.dispatch([&] { GetParam().command(app); }));
    EXPECT_EQ(game.MovesAllowed, GetParam().movesAllowed);
    EXPECT_EQ(main.Label6.text, GetParam().gameTypeLine);
    EXPECT_TRUE(main.Label6.visible);
    EXPECT_EQ(main.Label3.text, " "); // no count until the first wrong pair
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(game.PairPoints, 0);
    EXPECT_EQ(game.MovesUsed, 0);
    EXPECT_EQ(game.Streak, 0);
    EXPECT_TRUE(cardsOnDistinctSlots(main));
    for (int card = 1; card <= CardCount; ++card)
        EXPECT_EQ(stateOf(main, card), CardState::FaceDown) << card;

    // Choosing the level in force again is a whole new game too.
    findPair(4);
    ASSERT_TRUE(app.dispatch([&] { GetParam().command(app); }));
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(stateOf(main, 4), CardState::FaceDown);
}

// After a win a level command deals anew and leaves "Продолжить" enabled and "Новая игра"
// disabled.
TEST_P(LevelCommand, afterAWinLeavesBothButtonsAsTheyWere)
{
    ASSERT_TRUE(newGame());
    winDeal();
    ASSERT_TRUE(app.dispatch([&] { GetParam().command(app); }));
    EXPECT_FALSE(main.Button1.enabled);
    EXPECT_TRUE(main.Button2.enabled);
    EXPECT_EQ(game.Score, 0);
    EXPECT_FALSE(main.Label4.visible);
    EXPECT_EQ(stateOf(main, 8), CardState::FaceDown);
}

INSTANTIATE_TEST_SUITE_P(
    , LevelCommand,
    ::testing::Values(Level{form1::N5Click, 18, "Тип игры: легкая"},
                      Level{form1::N6Click, 10, "Тип игры: средняя"},
                      Level{form1::N7Click, 7, "Тип игры: сложная"}),
    [](const ::testing::TestParamInfo<Level>& info) {
        return std::to_string(info.param.movesAllowed) + "Moves";
    });

} // namespace
} // namespace lumora
