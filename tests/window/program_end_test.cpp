// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of the program as a player meets it: closing the main window ends the program then and
// there, runs no other window's close step and writes nothing, even when its record check fails.
#include "running_game.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <optional>
#include <set>

namespace lumora::window {
namespace {

// The top-level windows on the screen other than menus, to tell one that appears later.
std::set<unsigned long> windowsShown(const XServer& x)
{
    std::set<unsigned long> ids;
    for (const TopWindow& window : x.windows())
        if (!window.overrideRedirect)
            ids.insert(window.id);
    return ids;
}

std::optional<TopWindow> windowAppearedSince(const XServer& x, const std::set<unsigned long>& before)
{
    for (const TopWindow& window : x.windows())
        if (!window.overrideRedirect && !before.contains(window.id))
            return window;
    return std::nullopt;
}

bool endedNormally(RunningGame& game)
{
    return !game.running() && WIFEXITED(game.exitStatus()) && WEXITSTATUS(game.exitStatus()) == 0;
}

// The Records window stands open from the menu while the records files change on disk (a file
// rewritten, and one path that could not be written now); closing the main window must leave
// them as they are and show nothing more.
TEST(ProgramEnd, closingTheMainWindowRunsNoCloseStepOfAnOpenRecordsWindow)
{
    XServer x;
    RunningGame game(x);
    game.chooseFromGameMenu(game_menu::Records);
    ASSERT_TRUE(waitUntil([&] { return x.window("Рекорды").has_value(); }))
        << "the Records window did not open";
    const std::filesystem::path source = game.playFolder() / "source";
    std::ofstream(source / "11.txt", std::ios::binary | std::ios::trunc) << "9999";
    std::filesystem::remove(source / "1010.txt");
    std::filesystem::create_directory(source / "1010.txt"); // a save there would fail in a box

    const std::set<unsigned long> before = windowsShown(x);
    x.closeWindow(*x.window(mainWindowTitle));
    std::optional<TopWindow> appeared;
    const bool ended = waitUntil([&] {
        if (!appeared)
            appeared = windowAppearedSince(x, before);
        return !game.running();
    });
    EXPECT_FALSE(appeared.has_value()) << "a window appeared at the end: \"" << appeared->title << "\"";
    ASSERT_TRUE(ended) << "the program did not end";
    EXPECT_TRUE(endedNormally(game)) << "wait status " << game.exitStatus();
    EXPECT_EQ(game.fileBytes("source/11.txt"), "9999");
    EXPECT_TRUE(std::filesystem::is_directory(source / "1010.txt"));
}

// A score file left blank makes the record check of the close fail: the failure is reported,
// and the program ends once the box is closed instead of refusing every close.
TEST(ProgramEnd, exitWhoseRecordCheckFailsReportsItAndStillEndsTheProgram)
{
    XServer x;
    RunningGame game(x, {}, [](const std::filesystem::path& play) {
        std::ofstream(play / "source" / "11.txt", std::ios::binary | std::ios::trunc);
    });
    const std::set<unsigned long> before = windowsShown(x);
    game.chooseFromGameMenu(game_menu::Exit);
    std::optional<TopWindow> box;
    ASSERT_TRUE(waitUntil([&] { return (box = windowAppearedSince(x, before)).has_value(); }))
        << "no error box for the blank score";
    EXPECT_EQ(box->title, "Lumora");
    EXPECT_TRUE(game.running()) << "the program ended before the box was closed";

    x.focus(*box);
    x.key("Return");
    ASSERT_TRUE(waitUntil([&] { return !game.running(); })) << "the program did not end after the box";
    EXPECT_TRUE(endedNormally(game)) << "wait status " << game.exitStatus();
    EXPECT_EQ(game.fileBytes("source/11.txt"), "");
}

} // namespace
} // namespace lumora::window
