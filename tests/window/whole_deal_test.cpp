// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole deal won with real clicks, Continue to the next deal, and the score of both deals
// arriving in the records files when a new game ends the series.
#include "memory_player.h"
#include "record_entry.h"
#include "records_files.h"
#include "running_game.h"

#include <gtest/gtest.h>

namespace lumora::window {
namespace {

void expectWonScreen(RunningGame& game)
{
    ASSERT_TRUE(waitUntil([&] { return game.bannerShown(); })) << "no banner after the win";
    EXPECT_GT(game.continueCaptionPixels(), 20) << "\"Продолжить\" is not enabled after a win";
    EXPECT_EQ(game.newGameCaptionPixels(), 0) << "\"Новая игра\" is not disabled after a win";
    // The board is cleared: slots that the banner does not cover show their empty cell.
    for (int slot : {0, 3, 12, 15})
        EXPECT_EQ(game.slot(slot), game.emptySlot()) << "slot " << slot << " after the win";
}

TEST(WholeDeal, WonByClicksThenContinuedWithTheScoreKeptUntilTheRecordsFiles)
{
    XServer x;
    RunningGame game(x);
    const RecordFiles shipped = readRecordFiles(game.playFolder());

    // Before the first deal the board takes no click and only "Новая игра" is enabled.
    EXPECT_GT(game.newGameCaptionPixels(), 20);
    EXPECT_EQ(game.continueCaptionPixels(), 0);
    game.clickSlot(5);
    game.clickContinue();
    EXPECT_EQ(game.slot(5), game.emptySlot());

    MemoryPlayer player(game, 18);
    game.clickNewGame();
    player.expectNewGame();
    player.winDeal();
    const int firstDeal = player.score();
    EXPECT_GE(firstDeal, 800);
    expectWonScreen(game);

    game.clickContinue();
    player.expectContinuedDeal();
    EXPECT_FALSE(game.bannerShown());
    EXPECT_GT(game.newGameCaptionPixels(), 20) << "\"Новая игра\" is not enabled after Continue";
    EXPECT_EQ(game.continueCaptionPixels(), 0) << "\"Продолжить\" is not disabled after Continue";
    player.winDeal();
    expectWonScreen(game);
    // The score runs on from the first deal.
    const int series = player.score();
    ASSERT_GE(series, firstDeal + 800);

    // "Новая" ends the series: its record check offers the place the two deals earned.
    const int rank = rankEarned(shipped, series);
    ASSERT_GT(rank, 0) << "two won deals always beat the shipped rank 10";
    game.chooseFromGameMenu(game_menu::New);
    ASSERT_TRUE(waitUntil([&] { return newRecordWindow(x).has_value(); }))
        << "no New-record window for a series of " << series;
    enterRecord(game, "Tester");
    MemoryPlayer next(game, 18);
    next.expectNewGame(); // the new game deals once the records are closed
    const RecordFiles expected = withNewRecord(shipped, rank, "Tester", series);
    EXPECT_EQ(readRecordFiles(game.playFolder()), expected)
        << "expected:\n" << describe(expected) << "on disk:\n"
        << describe(readRecordFiles(game.playFolder()));
    EXPECT_TRUE(game.running());
}

} // namespace
} // namespace lumora::window
