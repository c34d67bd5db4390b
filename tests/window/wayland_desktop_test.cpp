// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on a Wayland desktop, natively, as Qt picks it where Wayland is the session: under
// sway its modal windows stay above the main window they block, the Records window comes back
// from the menu, a record is kept however its window is closed, nothing asks for the player's
// attention that the player did not ask for, and a second start asks sway for the running game.
#include "records_files.h"
#include "running_game.h"
#include "sway_game.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace lumora::window {
namespace {

// Whether a window stands above every other window of its program, and has the keyboard.
bool onTopWithTheKeyboard(const SwayGame& game, const SwayWindow& window)
{
    for (const SwayWindow& other : game.windows())
        if (other.id != window.id && other.floating &&
            (!window.floating || other.stackingPlace > window.stackingPlace))
            return false;
    return window.focused;
}

// The program's window other than the main window, once it is on top with the keyboard.
std::optional<SwayWindow> modalOnTop(const SwayGame& game)
{
    std::optional<SwayWindow> modal;
    waitUntil([&] {
        modal = game.secondWindow();
        return modal && onTopWithTheKeyboard(game, *modal);
    });
    return modal && onTopWithTheKeyboard(game, *modal) ? modal : std::nullopt;
}

// A point of the main window, in its client area's coordinates, that `cover` leaves free
// (sway's frame and title bar around it counted in).
std::optional<std::pair<int, int>> pointBeside(const SwayGame& game, const SwayWindow& cover)
{
    const SwayWindow main = game.mainWindow();
    const int clientTop = main.top + main.height - 321;
    for (const auto& [x, y] : {std::pair{4, 316}, std::pair{492, 316}, std::pair{4, 4},
                               std::pair{492, 4}}) {
        const int screenX = main.left + x;
        const int screenY = clientTop + y;
        const bool covered = screenX >= cover.left - 4 && screenX < cover.left + cover.width + 4 &&
                             screenY >= cover.top - 30 && screenY < cover.top + cover.height + 4;
        if (!covered)
            return std::pair{x, y};
    }
    return std::nullopt;
}

// Moves the window's frame to (x, y), as the player moves it with sway's own move, and waits
// until it has moved.
void moveTo(Sway& sway, const SwayWindow& window, int x, int y)
{
    sway.command("[con_id=" + std::to_string(window.id) + "] move absolute position " +
                 std::to_string(x) + " " + std::to_string(y));
    // Sway lays out the frame, then the surface once the program has taken the new layout (or
    // sway has stopped waiting for it, within 200 ms): the move is done once the surface has
    // stood still for longer than that.
    std::optional<SwayWindow> last;
    int stillFor = 0;
    waitUntil([&] {
        const std::optional<SwayWindow> now = sway.window(window.title);
        const bool still = now && last && now->left == last->left && now->top == last->top;
        stillFor = still ? stillFor + 1 : 0;
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return stillFor >= 3 && (now->left != window.left || now->top != window.top);
    });
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The last two ranks of the table hold -1, so a game of score 0 earns a place at New game, twice.
void recordsAtNewGame(const std::filesystem::path& play)
{
    writeFile(play / "source" / "99.txt", "-1");
    writeFile(play / "source" / "1010.txt", "-1");
}

// A record at New game, and a deal after it that fails in an error box for a missing picture.
void recordAtNewGameAndAFailingDeal(const std::filesystem::path& play)
{
    recordsAtNewGame(play);
    std::filesystem::remove(play / "pictures" / "9.bmp");
}

// A click on the blocked main window raises it on sway: the window that blocks it must come back
// above it with the keyboard, where the player put it, whichever of the program's modal windows
// it is.
TEST(WaylandDesktop, eachModalWindowComesBackOnTopAfterAClickOnTheMainWindow)
{
    Sway sway;
    SwayGame game(sway, recordAtNewGameAndAFailingDeal);
    ASSERT_EQ(game.mainWindow().shell, "xdg_shell") << "the game did not run on Wayland natively";
    WaylandInput& input = sway.input();

    // Each step leads to the next window: the record offered at New game, the Records window
    // after the name, the failed deal's box once it closes, then the menu's windows.
    struct Step {
        const char* window;
        std::function<void()> open;
        std::function<void()> close;
    };
    const std::vector<Step> steps = {
        {"the New-record window", [&] { game.chooseFromMenu(0, 0); },
         [&] { input.type("Аня"); input.key("Return"); }},
        {"the Records window after a record", [] {}, [&] { input.key("Escape"); }},
        {"the error box", [] {}, [&] { input.key("Return"); }},
        {"the card-back chooser", [&] { game.chooseFromMenu(0, 3); }, [&] { input.key("Escape"); }},
        {"the colour dialog", [&] { game.chooseFromMenu(0, 2); }, [&] { input.key("Escape"); }},
        {"the Help window", [&] { game.chooseFromMenu(1, 0); }, [&] { input.key("Escape"); }},
        {"the About window", [&] { game.chooseFromMenu(1, 1); }, [&] { input.key("Escape"); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.window);
        step.open();
        std::optional<SwayWindow> modal = modalOnTop(game);
        ASSERT_TRUE(modal.has_value()) << "it did not open on top with the keyboard";

        // The player moves it over the board, with sway's own move.
        const SwayWindow main = game.mainWindow();
        moveTo(sway, *modal, main.left + 100, main.top + main.height - 321 + 40);
        modal = modalOnTop(game);
        ASSERT_TRUE(modal.has_value());
        // The program learns that its window has the keyboard a round trip after sway gives it;
        // a click sooner than a player's it cannot tell from one before the window came.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // A window that hides the whole main window leaves nothing to click: the player moves
        // the main window aside first.
        std::optional<std::pair<int, int>> free = pointBeside(game, *modal);
        if (!free) {
            sway.command("[con_id=" + std::to_string(game.mainWindow().id) +
                         "] move position 0 0");
            ASSERT_TRUE(waitUntil([&] { return (free = pointBeside(game, *modal)).has_value(); }));
        }
        const SwayWindow put = *modal;
        game.click(free->first, free->second);
        ASSERT_TRUE(waitUntil([&] { return game.mainWindow().focused; }))
            << "sway did not give the main window the keyboard at the click";
        modal = modalOnTop(game);
        ASSERT_TRUE(modal.has_value()) << "it did not come back on top after a click on the "
                                          "main window";
        EXPECT_EQ(std::make_pair(modal->left, modal->top), std::make_pair(put.left, put.top))
            << "it came back elsewhere than the player put it";
        step.close();
        ASSERT_TRUE(waitUntil([&] {
            const std::optional<SwayWindow> shown = game.secondWindow();
            return !shown || shown->id != modal->id;
        })) << "it did not close";
    }
    EXPECT_TRUE(game.running());
}

// The Records window opened from the menu lets the game go on: a click on the board gives the
// main window the keyboard, and sway raises it over the Records window, which stays open. Choosing
// "Рекорды" again brings that window back on top with the keyboard, where the player put it (the
// game asks through sway's IPC: sway 1.7 raises no window for a client's request but a new one).
TEST(WaylandDesktop, theRecordsWindowOpenBesideTheGameComesBackOnTopFromTheMenu)
{
    Sway sway;
    SwayGame game(sway);
    const auto recordsOnTop = [&] {
        const std::optional<SwayWindow> records = modalOnTop(game);
        return records && records->title == "Рекорды";
    };
    game.chooseFromMenu(0, 4);
    ASSERT_TRUE(recordsOnTop()) << "the Records window did not open on top";

    // The player moves it over the board, the first card left free.
    const SwayWindow main = game.mainWindow();
    moveTo(sway, *game.secondWindow(), main.left + 150, main.top + main.height - 321 + 10);
    const std::optional<SwayWindow> put = game.secondWindow();
    ASSERT_TRUE(put.has_value());

    game.click(40, 40); // the first card's place, clear of the Records window
    ASSERT_TRUE(waitUntil([&] { return game.mainWindow().focused; }))
        << "a click on the board did not give the main window the keyboard";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(game.mainWindow().focused) << "the main window lost the keyboard again";
    ASSERT_TRUE(game.secondWindow().has_value()) << "the Records window closed";
    EXPECT_LT(game.secondWindow()->stackingPlace, game.mainWindow().stackingPlace)
        << "the main window did not come in front of the Records window";

    game.chooseFromMenu(0, 4);
    EXPECT_TRUE(recordsOnTop()) << "\"Рекорды\" did not bring the open Records window back on top";
    const std::optional<SwayWindow> back = game.secondWindow();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::make_pair(back->left, back->top), std::make_pair(put->left, put->top))
        << "the Records window came back elsewhere than the player put it";
}

// A record entered with Enter while the Records window takes the keyboard leaves the main window
// alone; a record whose window sway closes is entered all the same, with the name in the box.
TEST(WaylandDesktop, aRecordIsKeptHoweverItsWindowClosesAndAsksForNoAttention)
{
    Sway sway;
    SwayGame game(sway, recordsAtNewGame);
    const RecordFiles shipped = readRecordFiles(game.playFolder());
    WaylandInput& input = sway.input();

    game.chooseFromMenu(0, 0);
    ASSERT_TRUE(modalOnTop(game).has_value()) << "no New-record window at New game";
    input.type("Ёжик");
    input.key("Return");
    std::optional<SwayWindow> records;
    ASSERT_TRUE(waitUntil([&] {
        return (records = game.secondWindow()) && records->title == "Рекорды" && records->focused;
    })) << "the Records window did not take the keyboard";
    // An activation asked for now would flag the main window: give it time to come.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(game.mainWindow().urgent) << "the main window asks for attention after a record";
    input.key("Escape");
    const RecordFiles first = withNewRecord(shipped, 9, toWindows1251("Ёжик"), 0);
    ASSERT_TRUE(waitUntil([&] { return readRecordFiles(game.playFolder()) == first; }))
        << "on disk:\n" << describe(readRecordFiles(game.playFolder()));

    // Score 0 again beats the -1 now at rank 10; the name typed, sway closes the window.
    ASSERT_TRUE(waitUntil([&] { return !game.secondWindow().has_value(); }));
    game.chooseFromMenu(0, 0);
    const std::optional<SwayWindow> entry = modalOnTop(game);
    ASSERT_TRUE(entry.has_value()) << "no New-record window at the second New game";
    input.type("Пётр");
    // Qt 6.4 closes a window the moment the compositor asks, ahead of the keys it has queued:
    // the player's close comes a moment after the last key.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sway.command("[con_id=" + std::to_string(entry->id) + "] kill");
    ASSERT_TRUE(waitUntil([&] {
        return (records = game.secondWindow()) && records->title == "Рекорды";
    })) << "closing the New-record window did not lead to the Records window";
    sway.command("[con_id=" + std::to_string(records->id) + "] kill");
    const RecordFiles second = withNewRecord(first, 10, toWindows1251("Пётр"), 0);
    EXPECT_TRUE(waitUntil([&] { return readRecordFiles(game.playFolder()) == second; }))
        << "expected:\n" << describe(second) << "on disk:\n"
        << describe(readRecordFiles(game.playFolder()));
    EXPECT_TRUE(game.running());
}

// A launcher hands the program it starts an activation token; a second start hands it on to the
// running game, which asks sway with it: sway 1.7 flags the game as urgent by default, and gives
// it the keyboard where the player lets activation focus.
TEST(WaylandDesktop, aSecondStartAsksSwayForTheRunningGameWithItsActivationToken)
{
    Sway sway;
    SwayGame game(sway);
    SwayGame other(sway); // a game in another folder, which takes the keyboard
    ASSERT_TRUE(waitUntil([&] { return other.mainWindow().focused; }));

    const auto startAgain = [&] {
        const std::unique_ptr<ChildProcess> second =
            game.startAnotherCopy({{"XDG_ACTIVATION_TOKEN", sway.input().activationToken()}});
        ASSERT_TRUE(waitUntil([&] { return !second->running(); }, std::chrono::seconds(5)))
            << "the second copy did not end";
        EXPECT_TRUE(WIFEXITED(second->status()) && WEXITSTATUS(second->status()) == 0)
            << "status " << second->status();
    };
    startAgain();
    EXPECT_TRUE(waitUntil([&] { return game.mainWindow().urgent; }))
        << "sway did not flag the running game";
    EXPECT_FALSE(game.mainWindow().focused);

    sway.command("focus_on_window_activation focus");
    startAgain();
    EXPECT_TRUE(waitUntil([&] { return game.mainWindow().focused; }))
        << "sway did not give the running game the keyboard";
    EXPECT_EQ(game.windows().size(), 1u) << "the second copy opened a window";
}

} // namespace
} // namespace lumora::window
