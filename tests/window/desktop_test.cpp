// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game under real window managers, as players run it: every window of the game that blocks
// the main window belongs to it, stays above it and is never minimised away from it, and the
// Records window beside the game stands alone, out of the task bar; the New-record window
// ended by the window manager keeps the record; a second start completes its launch and brings
// the game to the front; full screen leaves a window of fixed size as it is. What is checked is
// read back from the X server, as the window manager left it.
#include "launch.h"
#include "record_entry.h"
#include "records_files.h"
#include "running_game.h"
#include "window_manager.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lumora::window {
namespace {

using Kind = WindowManager::Kind;

std::string testName(const ::testing::TestParamInfo<Kind>& info) { return nameOf(info.param); }

bool has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A window once the window manager has framed it and put it in its place.
TopWindow waitForWindow(XServer& x, const std::function<std::optional<TopWindow>()>& find,
                        const std::string& what)
{
    std::optional<TopWindow> found;
    if (!waitUntil([&] { return find().has_value(); }) || !x.waitForWindowManager() ||
        !(found = find()))
        throw std::runtime_error(what + " did not appear");
    return *found;
}

TopWindow waitForWindow(XServer& x, const std::string& title)
{
    return waitForWindow(x, [&] { return x.window(title); }, "the window \"" + title + "\"");
}

// What a window of the game must be for the window manager: the main window's own (so that it
// stays above it and goes with it), and never maximised.
void expectOwnedByTheMainWindow(const XServer& x, const RunningGame& game, const TopWindow& window)
{
    EXPECT_EQ(x.windowIn(window.id, "WM_TRANSIENT_FOR"), game.mainWindow());
    const std::vector<std::string> actions = x.atoms(window.id, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_FALSE(has(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ") ||
                 has(actions, "_NET_WM_ACTION_MAXIMIZE_VERT"));
}

// A click on the main window where the window does not cover it (on the board, or on the status
// lines beside it) leaves the window above the main window. A window that covers all of the main
// window (the colour dialog may) leaves nothing of it to click.
void expectAboveAfterAClickOnTheMainWindow(XServer& x, RunningGame& game, const TopWindow& window)
{
    std::vector<std::pair<int, int>> places; // in the main window's client area
    for (int slot = 0; slot < BoardSlots; ++slot)
        places.emplace_back(40 + 80 * (slot % 4), 40 + 80 * (slot / 4));
    for (const int y : {120, 200, 300})
        places.emplace_back(408, y);
    const int border = window.left - window.frameLeft; // the frame's side, as wide below
    const auto uncovered = [&](const std::pair<int, int>& place) {
        const int screenX = game.screenX(place.first);
        const int screenY = game.screenY(place.second);
        return screenX < window.frameLeft || screenX >= window.left + window.width + border ||
               screenY < window.frameTop || screenY >= window.top + window.height + border;
    };
    const auto place = std::find_if(places.begin(), places.end(), uncovered);
    if (place == places.end())
        return;
    x.click(game.screenX(place->first), game.screenY(place->second));
    ASSERT_TRUE(x.waitForWindowManager());
    EXPECT_GT(x.stackingPlace(window.id), x.stackingPlace(game.mainWindow()))
        << "\"" << window.title << "\" fell behind the main window";
}

// Minimising a window that blocks the main window minimises the main window with it, or
// nothing: never the blocking window alone, which would leave a game that takes no input. The
// game is brought back as a task bar brings it.
void expectNotMinimisedAlone(XServer& x, WindowManager& wm, const RunningGame& game,
                             const TopWindow& window)
{
    wm.minimise(window.id);
    ASSERT_TRUE(x.waitForWindowManager());
    const bool alone = x.iconic(window.id) && !x.iconic(game.mainWindow());
    EXPECT_FALSE(alone) << "\"" << window.title
                        << "\" was minimised away from the main window it blocks";
    if (x.iconic(game.mainWindow()) || alone) {
        wm.activate(game.mainWindow());
        EXPECT_TRUE(waitUntil([&] {
            return x.stackingPlace(game.mainWindow()) >= 0 &&
                   x.stackingPlace(window.id) > x.stackingPlace(game.mainWindow());
        })) << "the game did not come back";
    }
}

// The game as the player meets it: its window given the keyboard by the window manager.
void expectActive(const XServer& x, const RunningGame& game)
{
    EXPECT_TRUE(waitUntil([&] {
        return x.windowIn(0, "_NET_ACTIVE_WINDOW") == game.mainWindow();
    })) << "the window manager did not give the game the keyboard";
}

class UnderWindowManager : public ::testing::TestWithParam<Kind> {};

INSTANTIATE_TEST_SUITE_P(, UnderWindowManager, ::testing::Values(Kind::Openbox, Kind::KWin),
                         testName);

// Each window and box that blocks the main window: owned by the main window, where the game asks
// it to stand, above the main window after a click on it, and never minimised alone. The Records
// window opened beside the game stands alone: where the game asks, of no other window's, out of
// the task bar and the pager; minimised (it asks for no minimise button, but openbox and KWin
// offer one to any window of its kind), "Рекорды" brings it back, as it has no entry in a task
// bar. OnDesktop proves that a click on the main window brings the main window in front of it.
TEST_P(UnderWindowManager, everyWindowOfTheGameStaysAboveTheMainWindowAndGoesWithIt)
{
    XServer x;
    WindowManager wm(x, GetParam());
    // A picture missing: the next deal reports it in the error box.
    RunningGame game(x, {"pictures/9.bmp"});
    expectActive(x, game);
    const TopWindow main = waitForWindow(x, mainWindowTitle);
    EXPECT_EQ(std::make_pair(main.frameLeft, main.frameTop), std::make_pair(191, 114));

    game.chooseWithKeys(menu_bar::Game, game_menu::Records);
    const TopWindow records = waitForWindow(x, "Рекорды");
    EXPECT_EQ(x.windowIn(records.id, "WM_TRANSIENT_FOR"), 0ul);
    const std::vector<std::string> states = x.atoms(records.id, "_NET_WM_STATE");
    EXPECT_TRUE(has(states, "_NET_WM_STATE_SKIP_TASKBAR") && has(states, "_NET_WM_STATE_SKIP_PAGER"))
        << "the Records window beside the game has a task-bar entry of its own";
    EXPECT_EQ(std::make_pair(records.frameLeft, records.frameTop), std::make_pair(295, 145));
    const std::vector<std::string> actions = x.atoms(records.id, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_FALSE(has(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    wm.minimise(records.id);
    ASSERT_TRUE(waitUntil([&] { return x.iconic(records.id); })) << "it was not minimised";
    wm.activate(game.mainWindow());
    expectActive(x, game);
    game.chooseWithKeys(menu_bar::Game, game_menu::Records);
    EXPECT_TRUE(waitUntil([&] {
        return !x.iconic(records.id) &&
               x.stackingPlace(records.id) > x.stackingPlace(game.mainWindow());
    })) << "\"Рекорды\" did not bring back the Records window minimised";
    wm.close(records.id);
    ASSERT_TRUE(waitUntil([&] { return !x.window("Рекорды"); }));
    // Back in the game, as from the task bar: the window closed had the keyboard.
    wm.activate(game.mainWindow());
    expectActive(x, game);

    const struct {
        std::string title;
        int menu;
        int item;
        std::optional<std::pair<int, int>> place; // none: the desktop's choice
    } blocking[] = {
        {"Выбор рубашки", menu_bar::Game, game_menu::CardBack, {{314, 172}}},
        {"Справка ", menu_bar::Help, help_menu::Help, {{279, 119}}},
        {"О программе", menu_bar::Help, help_menu::About, {{296, 122}}},
        {"Выбор цвета", menu_bar::Game, game_menu::FieldColour, {}},
        {"Lumora", menu_bar::Game, game_menu::New, {}}, // the deal meets the missing picture
    };
    for (const auto& [title, menu, item, place] : blocking) {
        SCOPED_TRACE(title);
        game.chooseWithKeys(menu, item);
        const TopWindow window = waitForWindow(x, title);
        expectOwnedByTheMainWindow(x, game, window);
        if (place) {
            EXPECT_EQ(std::make_pair(window.frameLeft, window.frameTop), *place);
        }
        expectAboveAfterAClickOnTheMainWindow(x, game, window);
        expectNotMinimisedAlone(x, wm, game, window);
        wm.close(window.id);
        ASSERT_TRUE(waitUntil([&] { return !x.window(title); })) << "it did not close";
        // Back in the game, as from the task bar: a manager may leave no window the keyboard
        // when a window it restored closes (openbox does).
        wm.activate(game.mainWindow());
        expectActive(x, game);
    }
}

// However the window manager lets the player end the New-record window (openbox gives it a close
// box of its own), the record goes in with the name typed, as OK would enter it; meanwhile the
// window stays above the main window and goes with it, and so does the Records window shown
// after it.
TEST_P(UnderWindowManager, theNewRecordWindowKeepsTheRecordHoweverItEnds)
{
    XServer x;
    WindowManager wm(x, GetParam());
    // Any score makes the table.
    RunningGame game(x, {}, [](const std::filesystem::path& play) {
        for (int rank = 1; rank <= 10; ++rank)
            std::ofstream(play / "source" / (std::to_string(rank) + std::to_string(rank) + ".txt"),
                          std::ios::binary) << "-1";
    });
    expectActive(x, game);
    const RecordFiles before = readRecordFiles(game.playFolder());
    // A new game judges the one it ends: a score of 0 makes rank 1.
    game.chooseWithKeys(menu_bar::Game, game_menu::New);
    const TopWindow entry =
        waitForWindow(x, [&] { return newRecordWindow(x); }, "the New-record window");
    expectOwnedByTheMainWindow(x, game, entry);
    expectAboveAfterAClickOnTheMainWindow(x, game, entry);
    expectNotMinimisedAlone(x, wm, game, entry);

    x.focus(entry);
    x.type("Ёжик");
    const bool closable =
        has(x.atoms(entry.id, "_NET_WM_ALLOWED_ACTIONS"), "_NET_WM_ACTION_CLOSE");
    // openbox offers a close box the window does not ask for; KWin offers none.
    EXPECT_EQ(closable, GetParam() == Kind::Openbox);
    if (closable)
        wm.close(entry.id);
    else
        x.key("Return");
    const TopWindow records = waitForWindow(x, "Рекорды");
    EXPECT_EQ(std::make_pair(records.frameLeft, records.frameTop), std::make_pair(295, 145));
    expectOwnedByTheMainWindow(x, game, records);
    expectAboveAfterAClickOnTheMainWindow(x, game, records);
    EXPECT_EQ(readRecordFiles(game.playFolder()), before) << "saved before the table was closed";
    wm.close(records.id);
    EXPECT_TRUE(waitUntil([&] { return game.slot(0) != game.emptySlot(); }))
        << "the new game was not dealt after the table";
    EXPECT_EQ(readRecordFiles(game.playFolder()),
              withNewRecord(before, 1, toWindows1251("Ёжик"), 0));
}

// A second start from a launcher that shows the launch (a busy cursor) hands its launch to the
// running game: the launch ends at once and the game comes to the front, over the program the
// player was in.
void secondStartEndsItsLaunchAndBringsTheGameToTheFront(Kind kind, const std::string& settings)
{
    XServer x;
    WindowManager wm(x, kind, settings);
    RunningGame game(x);
    RunningGame other(x); // in another folder: another program for the window manager
    wm.activate(other.mainWindow());
    ASSERT_TRUE(
        waitUntil([&] { return x.windowIn(0, "_NET_ACTIVE_WINDOW") == other.mainWindow(); }));
    // The player launches the game again some time after: the manager has done with the other.
    ASSERT_TRUE(x.waitForWindowManager());

    // The pointer over the desktop, where openbox shows a launch as a busy cursor.
    x.moveTo(1010, 750);
    const bool showsLaunches = kind == Kind::Openbox;
    const std::string normalCursor = x.cursorName();
    Launch launch(x);
    if (showsLaunches) {
        EXPECT_TRUE(waitUntil([&] { return x.cursorName() != normalCursor; }))
            << "no busy cursor for the launch";
    }

    const std::unique_ptr<ChildProcess> second =
        game.startAnotherCopy({{"DESKTOP_STARTUP_ID", launch.id()}});
    ASSERT_TRUE(waitUntil([&] { return !second->running(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(WIFEXITED(second->status()) && WEXITSTATUS(second->status()) == 0);
    EXPECT_TRUE(waitUntil([&] { return launch.completed(); }, std::chrono::seconds(1)))
        << "the launch was not completed";
    EXPECT_TRUE(waitUntil(
        [&] { return x.windowIn(0, "_NET_ACTIVE_WINDOW") == game.mainWindow(); },
        std::chrono::seconds(1)))
        << "the game did not come to the front";
    EXPECT_GT(x.stackingPlace(game.mainWindow()), x.stackingPlace(other.mainWindow()));
    if (showsLaunches) {
        EXPECT_EQ(x.cursorName(), normalCursor) << "the busy cursor stayed";
    }
}

TEST_P(UnderWindowManager, aSecondStartEndsItsLaunchAndBringsTheGameToTheFront)
{
    secondStartEndsItsLaunchAndBringsTheGameToTheFront(GetParam(), {});
}

// KWin's focus-stealing prevention set to High lets a window take the focus only with the time
// of the player's launch, which the running game takes from the second start.
TEST(UnderStrictWindowManager, aSecondStartBringsTheGameToTheFrontUnderKWinsHighPrevention)
{
    secondStartEndsItsLaunchAndBringsTheGameToTheFront(
        Kind::KWin, "[Windows]\nFocusStealingPreventionLevel=3\n");
}

class FullScreen : public ::testing::TestWithParam<Kind> {};

INSTANTIATE_TEST_SUITE_P(, FullScreen, ::testing::Values(Kind::Openbox, Kind::Xfwm4), testName);

// The main window is of fixed size: made full screen by the desktop (openbox and xfwm4 offer it
// to any window), it stands again where it stood, at its size, the board as it was.
TEST_P(FullScreen, leavesTheMainWindowAsItWas)
{
    XServer x;
    WindowManager wm(x, GetParam());
    RunningGame game(x);
    expectActive(x, game);
    const TopWindow before = waitForWindow(x, mainWindowTitle);
    x.changesOf(before.id, "_NET_WM_STATE");
    wm.fullScreen(before.id);
    ASSERT_TRUE(waitUntil([&] { return x.changesOf(before.id, "_NET_WM_STATE") > 0; }))
        << "the window manager did not take the request";
    const auto asBefore = [&] {
        const std::optional<TopWindow> now = x.window(mainWindowTitle);
        return now && !has(x.atoms(now->id, "_NET_WM_STATE"), "_NET_WM_STATE_FULLSCREEN") &&
               now->left == before.left && now->top == before.top &&
               now->width == before.width && now->height == before.height;
    };
    EXPECT_TRUE(waitUntil(asBefore)) << "the main window stayed full screen";
    EXPECT_TRUE(waitUntil([&] { return game.slot(0) == game.emptySlot(); }))
        << "the board is not drawn where it was";
}

} // namespace
} // namespace lumora::window
