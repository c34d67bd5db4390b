// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game played with the keys alone, the pointer parked away from every window: a deal won
// by the board's cursor and Space, Continue, a menu closed with Escape, the hard level chosen in
// the menu, a lost game's record offered at an arrow key, Russian names typed and confirmed with
// Enter, the Records window closed with Escape, and the files holding both new rows in
// Windows-1251. And the keys that desktop programs answer, on a Russian keyboard layout, a lost
// game's record offered at F2 before it deals.
#include "board_cursor.h"
#include "memory_player.h"
#include "record_entry.h"
#include "records_files.h"
#include "running_game.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <thread>

namespace lumora::window {
namespace {

constexpr int EasyMoves = 18;
constexpr int HardMoves = 7;

// A key that opens a menu, then waits until it shows.
void openMenuBy(XServer& x, const std::string& key)
{
    const int before = menusOpen(x);
    x.key(key);
    ASSERT_TRUE(waitUntil([&] { return menusOpen(x) > before; })) << key << " opened no menu";
}

// "Игра" → "Тип игры" → "Сложная", with the keys.
void chooseHardLevelByKeys(XServer& x)
{
    openMenuBy(x, "F10");
    x.key("Down");
    openMenuBy(x, "Right");
    x.key("Down");
    x.key("Down");
    x.key("Return");
}

// With the New-record window up: the name typed over the offered one, Enter, then the Records
// window closed with Escape. The files change only then.
void enterRecordByKeys(RunningGame& game, const std::string& name)
{
    XServer& x = game.x;
    const RecordFiles before = readRecordFiles(game.playFolder());
    x.focus(*newRecordWindow(x));
    x.type(name);
    x.key("Return");
    std::optional<TopWindow> records;
    ASSERT_TRUE(waitUntil([&] { return (records = x.window("Рекорды")).has_value(); }))
        << "Enter in the New-record window did not lead to the Records window";
    EXPECT_EQ(readRecordFiles(game.playFolder()), before);
    x.focus(*records);
    x.key("Escape");
    ASSERT_TRUE(waitUntil([&] { return !x.window("Рекорды").has_value(); }))
        << "Escape did not close the Records window";
}

TEST(KeyboardGame, PlayedWithTheKeysAloneFromTheFirstDealToNamesInTheRecords)
{
    XServer x;
    x.moveTo(1023, 767); // a corner of the screen, away from every window, for the whole game
    RunningGame game(x);
    const auto keysToMainWindow = [&] { x.focus(*x.window(mainWindowTitle)); };
    keysToMainWindow();
    const RecordFiles shipped = readRecordFiles(game.playFolder());
    BoardCursor cursor(x);
    const auto turn = [&cursor](int slot) { cursor.turn(slot); };
    // After a win: back past the disabled "Новая игра" to "Продолжить" and Space; the keys are
    // on the board of the new deal then.
    const auto continueByKeys = [&x] {
        x.key("Tab", "Shift_L");
        x.key("space");
    };
    // The frame's innermost band is black, the next white, left of the slot's middle.
    const auto frameAround = [&game](int slot) {
        const int left = 8 + 80 * (slot % 4);
        const int middle = 40 + 80 * (slot / 4);
        return game.readClient(left - 1, middle, 1, 1).at(0, 0) == Rgb{0, 0, 0} &&
               game.readClient(left - 2, middle, 1, 1).at(0, 0) == Rgb{255, 255, 255};
    };

    // "Новая игра" has the focus at start: Space deals, Tab goes on to the board, whose cursor
    // shows its frame around the top-left slot.
    MemoryPlayer player(game, EasyMoves, turn, continueByKeys);
    x.key("space");
    player.expectNewGame();
    x.key("Tab");
    ASSERT_TRUE(waitUntil([&] { return frameAround(0); })) << "no focus frame around the first slot";
    player.winDeal();
    ASSERT_TRUE(waitUntil([&] { return game.bannerShown(); })) << "no banner after the win";

    continueByKeys();
    player.expectContinuedDeal();
    ASSERT_TRUE(waitUntil([&] { return frameAround(cursor.slot()); }))
        << "no focus frame on the board after Continue";
    const int series = player.score();

    // A menu closed with Escape gives the keys straight back to the board: its frame shows again
    // and the next arrow moves it.
    openMenuBy(x, "F10");
    x.key("Escape");
    ASSERT_TRUE(waitUntil([&] { return menusOpen(x) == 0; })) << "Escape left the menu open";
    ASSERT_TRUE(waitUntil([&] { return frameAround(cursor.slot()); }))
        << "no focus frame on the board after Escape closed the menu";
    const int beside = cursor.slot() % 4 < 3 ? cursor.slot() + 1 : cursor.slot() - 1;
    cursor.moveTo(beside);
    ASSERT_TRUE(waitUntil([&] { return frameAround(beside); }))
        << "the arrow after Escape did not move the frame";

    // "Игра" → "Тип игры" → "Сложная": the level change first offers the series' record.
    chooseHardLevelByKeys(x);
    ASSERT_TRUE(waitUntil([&] { return newRecordWindow(x).has_value(); }))
        << "no New-record window for a series of " << series;
    const std::string firstName = "Клавиатура";
    enterRecordByKeys(game, firstName);
    const RecordFiles afterSeries = withNewRecord(shipped, rankEarned(shipped, series),
                                                  toWindows1251(firstName), series);
    ASSERT_EQ(readRecordFiles(game.playFolder()), afterSeries);

    keysToMainWindow();
    MemoryPlayer hard(game, HardMoves, turn, continueByKeys);
    hard.expectNewGame();
    const int rankTenScore = std::stoi(afterSeries[9].score);
    bool lostWithRecord = hard.loseWithScoreAbove(rankTenScore);
    for (int attempt = 1; attempt < 8 && !lostWithRecord; ++attempt) {
        // A loss that earns nothing: "Новая", the first item, deals again.
        ASSERT_TRUE(waitUntil([&] { return game.bannerShown(); }));
        openMenuBy(x, "F10");
        x.key("Return");
        hard.expectNewGame();
        lostWithRecord = hard.loseWithScoreAbove(rankTenScore);
    }
    ASSERT_TRUE(lostWithRecord) << "eight hard games without a score above " << rankTenScore;

    // The lost game's record waits for a key in the main window, and comes at the first one.
    ASSERT_TRUE(waitUntil([&] { return game.bannerShown(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(newRecordWindow(x).has_value()) << "the offer came without a key";
    x.key("Right");
    ASSERT_TRUE(waitUntil([&] { return newRecordWindow(x).has_value(); }))
        << "no New-record window at an arrow key after a loss with " << hard.score();
    const std::string secondName = "Ёлка Ёжикова";
    enterRecordByKeys(game, secondName);
    const RecordFiles expected = withNewRecord(afterSeries, rankEarned(afterSeries, hard.score()),
                                               toWindows1251(secondName), hard.score());
    const RecordFiles onDisk = readRecordFiles(game.playFolder());
    EXPECT_EQ(onDisk, expected) << "expected:\n" << describe(expected) << "on disk:\n"
                                << describe(onDisk);
    EXPECT_TRUE(game.running());
}

// F2 and Ctrl+N deal as "Новая" does, F1 opens Help, Ctrl+Q ends the game as "Выход" does; in
// Help they do nothing; after a lost game F2 offers the record first, then deals. The Russian
// layout is the first, as a Russian player has it: Ctrl+N is the key that types "т" there.
TEST(KeyboardGame, TheKeysPlayersKnowWorkInTheMainWindowOnARussianLayout)
{
    XServer x;
    x.useKeyboardLayouts("ru,us");
    x.moveTo(1023, 767); // away from every window: only keys reach the game
    // The table's last place holds 0: a lost game with a pair found earns it.
    RunningGame game(x, {}, [](const std::filesystem::path& play) {
        std::ofstream(play / "source" / "1010.txt", std::ios::binary) << "0";
    });
    const auto keysToMainWindow = [&] { x.focus(*x.window(mainWindowTitle)); };
    keysToMainWindow();
    BoardCursor cursor(x);
    const auto turn = [&cursor](int slot) { cursor.turn(slot); };
    MemoryPlayer player(game, EasyMoves, turn);

    x.key("F2");
    player.expectNewGame();
    x.key("Tab");
    const ScreenArea back = game.slot(0);
    cursor.turn(0);
    ASSERT_TRUE(waitUntil([&] { return game.slot(0) != back; })) << "the card did not turn";
    x.key("n", "Control_L");
    player.expectNewGame();

    x.key("F1");
    std::optional<TopWindow> help;
    ASSERT_TRUE(waitUntil([&] { return (help = x.window("Справка ")).has_value(); }))
        << "F1 did not open Help";
    x.focus(*help);
    for (const auto& [key, modifier] : {std::pair{"F2", ""}, std::pair{"n", "Control_L"},
                                        std::pair{"q", "Control_L"}, std::pair{"F1", ""}})
        x.key(key, modifier);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(x.window("Справка ").has_value()) << "a key of the main window closed Help";
    EXPECT_TRUE(game.running());
    EXPECT_EQ(game.slot(0), back) << "a key of the main window dealt while Help stood open";
    x.key("Escape");
    ASSERT_TRUE(waitUntil([&] { return !x.window("Справка ").has_value(); }));

    // A lost game with a pair found, on the hard level; its record waits for the first key.
    keysToMainWindow();
    const RecordFiles before = readRecordFiles(game.playFolder());
    chooseHardLevelByKeys(x);
    MemoryPlayer hard(game, HardMoves, turn);
    hard.expectNewGame();
    bool lostWithRecord = hard.loseWithScoreAbove(0);
    for (int attempt = 1; attempt < 8 && !lostWithRecord; ++attempt) {
        ASSERT_TRUE(waitUntil([&] { return game.bannerShown(); }));
        x.key("F2"); // a loss without a pair earns nothing: F2 deals again at once
        hard.expectNewGame();
        lostWithRecord = hard.loseWithScoreAbove(0);
    }
    ASSERT_TRUE(lostWithRecord) << "eight hard games without a pair found";
    ASSERT_TRUE(waitUntil([&] { return game.bannerShown(); }));
    x.key("F2");
    ASSERT_TRUE(waitUntil([&] { return newRecordWindow(x).has_value(); }))
        << "F2 after a lost game did not offer the record";
    const std::string name = "Функция";
    enterRecordByKeys(game, name);
    EXPECT_EQ(readRecordFiles(game.playFolder()),
              withNewRecord(before, rankEarned(before, hard.score()), toWindows1251(name),
                            hard.score()));
    hard.expectNewGame(); // F2 deals once the offer is answered

    keysToMainWindow();
    x.key("q", "Control_L");
    ASSERT_TRUE(waitUntil([&] { return !game.running(); })) << "Ctrl+Q did not end the game";
    EXPECT_TRUE(WIFEXITED(game.exitStatus()) && WEXITSTATUS(game.exitStatus()) == 0);
}

} // namespace
} // namespace lumora::window
