// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game lost on the hard level: the record offered at the first mouse movement, a Russian name
// typed and confirmed with Enter, and the twenty files holding the new table in Windows-1251.
#include "memory_player.h"
#include "record_entry.h"
#include "records_files.h"
#include "running_game.h"

#include <gtest/gtest.h>

#include <thread>

namespace lumora::window {
namespace {

constexpr int HardMoves = 7;

TEST(LostGame, HardLevelRecordOfferedAtFirstMouseMovementAndSavedInWindows1251)
{
    XServer x;
    RunningGame game(x);
    const RecordFiles shipped = readRecordFiles(game.playFolder());
    const int rankTenScore = std::stoi(shipped[9].score);

    // "Игра" → "Тип игры" → "Сложная" deals at once, with seven wrong pairs allowed.
    game.chooseFromGameMenu(game_menu::Level, 2);
    MemoryPlayer player(game, HardMoves);
    player.expectNewGame();
    // A game that runs out of moves before its score passes rank 10 earns nothing; the player
    // starts another (no offer can come: such a loss only blanks the board).
    bool lostWithRecord = player.loseWithScoreAbove(rankTenScore);
    for (int attempt = 1; attempt < 5 && !lostWithRecord; ++attempt) {
        ASSERT_TRUE(waitUntil([&] { return game.bannerShown(); }));
        game.chooseFromGameMenu(game_menu::New);
        player.expectNewGame();
        lostWithRecord = player.loseWithScoreAbove(rankTenScore);
    }
    ASSERT_TRUE(lostWithRecord) << "five games on the hard level without a score above "
                                << rankTenScore;

    ASSERT_TRUE(waitUntil([&] { return game.bannerShown(); })) << "no banner after the loss";
    EXPECT_EQ(game.continueCaptionPixels(), 0) << "\"Продолжить\" is enabled after a loss";
    EXPECT_GT(game.newGameCaptionPixels(), 20) << "\"Новая игра\" is disabled after a loss";
    // Until the pointer moves, the lost game's result waits on the board.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(newRecordWindow(x).has_value()) << "the offer came without a mouse movement";

    game.x.moveTo(game.screenX(250), game.screenY(300)); // over the board, below the banner
    std::optional<TopWindow> entry;
    ASSERT_TRUE(waitUntil([&] { return (entry = newRecordWindow(x)).has_value(); }))
        << "no New-record window at the first mouse movement after a loss with "
        << player.score();

    const std::string name = "Ёжик Пётр";
    enterRecord(game, name);
    const int rank = rankEarned(shipped, player.score());
    const RecordFiles expected = withNewRecord(shipped, rank, toWindows1251(name), player.score());
    const RecordFiles onDisk = readRecordFiles(game.playFolder());
    EXPECT_EQ(onDisk, expected) << "expected:\n" << describe(expected) << "on disk:\n"
                                << describe(onDisk);

    // The offer was made once: more movement over the board and the side panel brings nothing.
    for (int step = 0; step < 5; ++step) {
        game.x.moveTo(game.screenX(40 + 60 * step), game.screenY(200 + 20 * step));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(newRecordWindow(x).has_value()) << "the record was offered a second time";
    EXPECT_TRUE(game.running());
}

} // namespace
} // namespace lumora::window
