// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One game per play folder: a second start there brings the running game to the front and ends
// having changed nothing; a killed game leaves nothing that stops the next start; games in other
// folders play beside it.
#include "running_game.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace lumora::window {
namespace {

// Every entry of a folder with its kind, size, time of last change and, for a file, its bytes:
// a file rewritten with the same text, or made and removed again, shows as a change.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> entries;
    const auto describe = [](const std::filesystem::directory_entry& entry) {
        std::string what = entry.is_directory() ? "folder " : "file ";
        what += std::to_string(entry.last_write_time().time_since_epoch().count());
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            what += " " + std::string(std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>());
        }
        return what;
    };
    entries["."] = describe(std::filesystem::directory_entry(folder));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        entries[entry.path().lexically_relative(folder).string()] = describe(entry);
    return entries;
}

TEST(SingleCopy, ASecondStartRaisesTheRunningGameAndEndsAndAKilledGameLeavesNothingBehind)
{
    XServer x;
    RunningGame first(x);
    // A game in another folder starts normally beside it, and its window covers the first.
    RunningGame other(x);
    ASSERT_GT(x.stackingPlace(other.mainWindow()), x.stackingPlace(first.mainWindow()));
    ASSERT_TRUE(first.running());

    const std::map<std::string, std::string> before = snapshot(first.playFolder());
    const auto started = std::chrono::steady_clock::now();
    const std::unique_ptr<ChildProcess> second = first.startAnotherCopy();
    ASSERT_TRUE(waitUntil([&] { return !second->running(); }, std::chrono::seconds(5)))
        << "the second copy did not end";
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_TRUE(WIFEXITED(second->status()) && WEXITSTATUS(second->status()) == 0)
        << "status " << second->status();
    EXPECT_TRUE(waitUntil([&] {
        return x.stackingPlace(first.mainWindow()) > x.stackingPlace(other.mainWindow());
    })) << "the running game's window was not brought to the front";
    int mainWindows = 0;
    for (const TopWindow& window : x.windows())
        mainWindows += !window.overrideRedirect && window.title == mainWindowTitle ? 1 : 0;
    EXPECT_EQ(mainWindows, 2) << "the second copy opened a window";
    EXPECT_EQ(snapshot(first.playFolder()), before) << "the second copy changed the play folder";
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(other.running());

    // Killed as a crash would end it, the game leaves nothing in the way: the next start plays.
    first.kill();
    first.start();
    first.clickNewGame();
    EXPECT_TRUE(waitUntil([&] { return first.slot(0) != first.emptySlot(); }))
        << "New game dealt nothing after the restart";
    EXPECT_TRUE(first.running());
}

// Start-up may stop at an error box before the main window shows (here for a records file that
// is missing): a second start meanwhile brings that box to the front.
TEST(SingleCopy, ASecondStartDuringStartUpRaisesTheBoxThatHoldsItUp)
{
    XServer x;
    RunningGame game(x);
    game.kill();
    std::filesystem::remove(game.playFolder() / "source" / "1.txt");
    const std::unique_ptr<ChildProcess> first = game.startAnotherCopy();
    std::optional<TopWindow> box;
    ASSERT_TRUE(waitUntil([&] {
        for (const TopWindow& window : x.windows())
            if (!window.overrideRedirect && window.title == "Lumora" && window.width > 1)
                return (box = window).has_value();
        return false;
    })) << "no error box at start-up";
    // A game in another folder covers the box.
    RunningGame other(x);
    ASSERT_GT(x.stackingPlace(other.mainWindow()), x.stackingPlace(box->id));

    const std::unique_ptr<ChildProcess> second = game.startAnotherCopy();
    ASSERT_TRUE(waitUntil([&] { return !second->running(); }, std::chrono::seconds(5)))
        << "the second copy did not end";
    EXPECT_TRUE(WIFEXITED(second->status()) && WEXITSTATUS(second->status()) == 0)
        << "status " << second->status();
    EXPECT_TRUE(waitUntil([&] {
        return x.stackingPlace(box->id) > x.stackingPlace(other.mainWindow());
    })) << "the box of the starting game was not brought to the front";
    EXPECT_TRUE(first->running());
}

} // namespace
} // namespace lumora::window
