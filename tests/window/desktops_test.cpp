// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on the desktops players run, each on the test's own display: openbox, KWin, xfwm4 and
// GNOME's mutter as X11 window managers, and mutter and Plasma's KWin as Wayland compositors
// nested in the display. On each, a dialog the player dragged over the board stays where it was
// dropped after a click on the main window, above it and with the keyboard; the Records window
// opened beside the game goes behind the main window at a click there and comes back at
// "Рекорды"; a record whose window the desktop closes is kept, files byte for byte. Where mutter
// leaves the frames to the program, the game's own title bars offer only what works and show
// whole titles. What is checked is what the desktop did: the screen it composes, and its own
// account of the stacking and of the keyboard (the X server's; KWin's, from a script of the
// test's; mutter's, from its log).
#include "nested_wayland.h"
#include "records_files.h"
#include "running_game.h"
#include "window_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lumora::window {
namespace {

using namespace std::chrono_literals;

enum class Desktop { Openbox, KWinX11, Xfwm4, MutterX11, MutterWayland, KWinWayland };

std::string testName(const ::testing::TestParamInfo<Desktop>& info)
{
    switch (info.param) {
    case Desktop::Openbox: return "openbox";
    case Desktop::KWinX11: return "KWinX11";
    case Desktop::Xfwm4: return "xfwm4";
    case Desktop::MutterX11: return "mutterX11";
    case Desktop::MutterWayland: return nameOf(NestedWayland::Kind::Mutter);
    case Desktop::KWinWayland: return nameOf(NestedWayland::Kind::KWin);
    }
    return "?";
}

constexpr Rgb skyBlue{166, 202, 240}; // the card-back chooser's and the Records window's colour
constexpr int ChooserWidth = 247, ChooserHeight = 181;
constexpr int RecordsWidth = 313, RecordsHeight = 290;
// A click as a hand gives it, the button held for a moment.
constexpr auto hold = 80ms;
// The game's last step for a window brought back (showing it anew) comes 300 ms after the
// click; what the desktop shows is read once it would have come.
constexpr auto settled = 600ms;

// A rectangle of the screen: left and top included, right and bottom not.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rect& r)
    {
        return out << r.width() << "x" << r.height() << " at (" << r.left << ", " << r.top << ")";
    }
};

// Where `colour` fills a window: the rows that hold at least `leastInRow` of its pixels and the
// columns that hold at least `leastInColumn`.
std::optional<Rect> areaOf(const ScreenArea& screen, const Rgb& colour, int leastInRow = 20,
                           int leastInColumn = 20)
{
    std::vector<int> rows(static_cast<std::size_t>(screen.height));
    std::vector<int> columns(static_cast<std::size_t>(screen.width));
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.at(x, y) == colour) {
                ++rows[static_cast<std::size_t>(y)];
                ++columns[static_cast<std::size_t>(x)];
            }
    const auto fullRow = [leastInRow](int n) { return n >= leastInRow; };
    const auto fullColumn = [leastInColumn](int n) { return n >= leastInColumn; };
    const auto firstRow = std::find_if(rows.begin(), rows.end(), fullRow);
    const auto firstColumn = std::find_if(columns.begin(), columns.end(), fullColumn);
    if (firstRow == rows.end() || firstColumn == columns.end())
        return std::nullopt;
    const auto lastRow = std::find_if(rows.rbegin(), rows.rend(), fullRow);
    const auto lastColumn = std::find_if(columns.rbegin(), columns.rend(), fullColumn);
    return Rect{static_cast<int>(firstColumn - columns.begin()),
                static_cast<int>(firstRow - rows.begin()),
                static_cast<int>(columns.rend() - lastColumn),
                static_cast<int>(rows.rend() - lastRow)};
}

int countIn(const ScreenArea& screen, const Rect& area, const Rgb& colour)
{
    int n = 0;
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, screen.height); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, screen.width); ++x)
            n += screen.at(x, y) == colour ? 1 : 0;
    return n;
}

// Latin letters typed with the keys a US keyboard has them on: a nested compositor keeps a
// keyboard map of its own, which a key remapped on the X server does not reach.
void typeLatin(XServer& x, const std::string& letters)
{
    for (const char letter : letters)
        x.key(std::string(1, letter));
}

// The desktop, the game on it, and what the desktop says of the game's windows. A window is
// named by its title; mutter names windows by number only, so there a title stands for the
// window of the game's other than the main window, the one the test has just opened.
class Session {
public:
    explicit Session(Desktop desktop,
                     const std::function<void(const std::filesystem::path&)>& prepare = {})
        : desktop_(desktop)
    {
        using Manager = WindowManager::Kind;
        switch (desktop) {
        case Desktop::Openbox: wm_ = std::make_unique<WindowManager>(x, Manager::Openbox); break;
        case Desktop::KWinX11: wm_ = std::make_unique<WindowManager>(x, Manager::KWin); break;
        case Desktop::Xfwm4: wm_ = std::make_unique<WindowManager>(x, Manager::Xfwm4); break;
        case Desktop::MutterX11: wm_ = std::make_unique<WindowManager>(x, Manager::Mutter); break;
        case Desktop::MutterWayland:
            wayland_ = std::make_unique<NestedWayland>(x, NestedWayland::Kind::Mutter);
            break;
        case Desktop::KWinWayland:
            wayland_ = std::make_unique<NestedWayland>(x, NestedWayland::Kind::KWin);
            break;
        }
        game = std::make_unique<RunningGame>(
            x, std::vector<std::string>{}, prepare,
            wayland_ ? wayland_->sessionEnvironment() : std::map<std::string, std::string>{});
        // The game starts with the keyboard: what the test types goes to it. An X11 manager
        // may leave a new window without it under load (xfwm4 does): the player then clicks it
        // in the task bar.
        if (wm_)
            wm_->activate(game->mainWindow());
        if (!waitForTheKeyboard(mainWindowTitle))
            throw std::runtime_error("the desktop did not give the game the keyboard");
    }

    // Waits until the desktop gives the window the keyboard, and as long again as the program
    // takes to learn of it (a round trip): keys sent sooner could reach it before it knows.
    bool waitForTheKeyboard(const std::string& title)
    {
        if (!waitUntil([&] { return hasTheKeyboard(title); }))
            return false;
        std::this_thread::sleep_for(300ms);
        return true;
    }

private:
    Desktop desktop_;

public:
    XServer x;

private:
    // Ended after the game, before the display.
    std::unique_ptr<WindowManager> wm_;
    std::unique_ptr<NestedWayland> wayland_;

public:
    std::unique_ptr<RunningGame> game;

    bool isMutterWayland() const { return desktop_ == Desktop::MutterWayland; }
    bool isKWinWayland() const { return desktop_ == Desktop::KWinWayland; }
    bool keepsTheKeyboardOnAClickedBlockedWindow() const { return desktop_ == Desktop::KWinX11; }

    // The main window's client area on the screen.
    Rect mainClient() const
    {
        return {game->screenX(0), game->screenY(0), game->screenX(497), game->screenY(321)};
    }
    // A point of the main window's client area, on the screen.
    std::pair<int, int> onMain(int clientX, int clientY) const
    {
        return {game->screenX(clientX), game->screenY(clientY)};
    }

    // Whether the desktop gives the window the keyboard.
    bool hasTheKeyboard(const std::string& title)
    {
        if (isKWinWayland()) {
            const std::optional<KWinWindow> window = wayland_->kwinWindow(title);
            return window && window->active;
        }
        if (isMutterWayland()) {
            const MutterWindows mutter = wayland_->mutterWindows();
            return !mutter.added.empty() &&
                   (title == mainWindowTitle ? mutter.focus == mutter.added.front()
                                             : mutter.focus != mutter.added.front() &&
                                                   mutter.focus != "NULL");
        }
        const std::optional<TopWindow> window = x.window(title);
        return window && x.inputFocus() == window->id;
    }

    // Whether the desktop stacks the window above the main window.
    bool isAboveTheMainWindow(const std::string& title)
    {
        if (isKWinWayland()) {
            const std::optional<KWinWindow> window = wayland_->kwinWindow(title);
            const std::optional<KWinWindow> main = wayland_->kwinWindow(mainWindowTitle);
            return window && main && window->stackingPlace > main->stackingPlace;
        }
        if (isMutterWayland()) {
            const MutterWindows mutter = wayland_->mutterWindows();
            if (mutter.added.empty() || mutter.stacked.empty())
                return false;
            const auto main = std::find(mutter.stacked.begin(), mutter.stacked.end(),
                                        mutter.added.front());
            return main != mutter.stacked.end() && main + 1 != mutter.stacked.end();
        }
        const std::optional<TopWindow> window = x.window(title);
        return window && x.stackingPlace(window->id) > x.stackingPlace(game->mainWindow());
    }

    // Whether the window belongs to the main window, where the desktop says so.
    std::optional<bool> belongsToTheMainWindow(const std::string& title)
    {
        if (isKWinWayland()) {
            const std::optional<KWinWindow> window = wayland_->kwinWindow(title);
            return window && window->transientFor == mainWindowTitle;
        }
        if (isMutterWayland())
            return std::nullopt; // mutter's log does not say
        const std::optional<TopWindow> window = x.window(title);
        return window && x.windowIn(window->id, "WM_TRANSIENT_FOR") == game->mainWindow();
    }

    // Drags the window whose client area is `client` by its title bar, so that its client area's
    // top left lands at `to`, as the player drags it. KWin on X11 takes no drag from XTest; there
    // it is moved as a pager moves it.
    void drag(const std::string& title, const Rect& client, std::pair<int, int> to)
    {
        const int dx = to.first - client.left, dy = to.second - client.top;
        if (desktop_ == Desktop::KWinX11) {
            const std::optional<TopWindow> window = x.window(title);
            if (!window)
                throw std::runtime_error("no window \"" + title + "\" to move");
            constexpr long northWestGravity = 1, givenX = 1 << 8, givenY = 1 << 9,
                           fromPager = 2 << 12;
            x.askWindowManager(window->id, "_NET_MOVERESIZE_WINDOW",
                               {northWestGravity | givenX | givenY | fromPager,
                                window->frameLeft + dx, window->frameTop + dy});
            return;
        }
        // Its title bar, above the client area, away from its buttons.
        const int grabX = client.left + client.width() / 3, grabY = client.top - 10;
        x.drag(grabX, grabY, grabX + dx, grabY + dy);
    }

    // Closes the window as the desktop lets the player close it: its close box, or, on mutter's
    // Wayland where the game's own title bar offers none, mutter's key for it (Alt+F4). False,
    // with nothing done, where the desktop offers no way (KWin and mutter on X11).
    bool closeByTheDesktop(const std::string& title)
    {
        if (isKWinWayland()) {
            wayland_->kwinClose(title);
            return true;
        }
        if (isMutterWayland()) {
            x.key("F4", "Alt_L");
            return true;
        }
        const std::optional<TopWindow> window = x.window(title);
        if (!window)
            throw std::runtime_error("no window \"" + title + "\" to close");
        const std::vector<std::string> actions = x.atoms(window->id, "_NET_WM_ALLOWED_ACTIONS");
        if (std::find(actions.begin(), actions.end(), "_NET_WM_ACTION_CLOSE") == actions.end())
            return false;
        wm_->close(window->id);
        return true;
    }

    // The card-back chooser's or the Records window's client area, once it shows whole.
    std::optional<Rect> skyBlueWindow(int width, int height)
    {
        std::optional<Rect> area;
        waitUntil([&] {
            area = areaOf(x.read(0, 0, 1024, 768), skyBlue);
            return area && area->width() == width && area->height() == height;
        });
        if (area && area->width() == width && area->height() == height)
            return area;
        return std::nullopt;
    }

    // Lays the sky-blue window `title`, whose client area is `shown`, over the board, its client
    // area's top left at `to`, and returns where it stands once the desktop has done with the
    // move, the pointer off it (a nested compositor draws the pointer on the screen); nothing
    // when it did not get there.
    std::optional<Rect> layOverTheBoard(const std::string& title, const Rect& shown,
                                        std::pair<int, int> to)
    {
        if (std::make_pair(shown.left, shown.top) != to)
            drag(title, shown, to);
        std::optional<Rect> laid;
        const bool there = waitUntil([&] {
            laid = skyBlueWindow(shown.width(), shown.height());
            return laid && std::abs(laid->left - to.first) <= 4 &&
                   std::abs(laid->top - to.second) <= 4;
        });
        x.moveTo(1000, 750);
        std::this_thread::sleep_for(settled);
        return there ? laid : std::nullopt;
    }

    // Whether the window gets the keyboard and still holds it once the game's last step for a
    // window brought back would have come.
    bool takesAndKeepsTheKeyboard(const std::string& title)
    {
        if (!waitUntil([&] { return hasTheKeyboard(title); }))
            return false;
        std::this_thread::sleep_for(settled);
        return hasTheKeyboard(title);
    }

    // A click on the first card's place, which the test leaves free.
    void clickTheBoard()
    {
        const auto [cardX, cardY] = onMain(40, 40);
        x.click(cardX, cardY, hold);
    }

};

class OnDesktop : public ::testing::TestWithParam<Desktop> {};

INSTANTIATE_TEST_SUITE_P(, OnDesktop,
                         ::testing::Values(Desktop::Openbox, Desktop::KWinX11, Desktop::Xfwm4,
                                           Desktop::MutterX11, Desktop::MutterWayland,
                                           Desktop::KWinWayland),
                         testName);

// The card-back chooser dragged over the board, then a click on the board: the chooser stays
// where the player dropped it, whole above the board, and keeps the keyboard (Escape closes it).
TEST_P(OnDesktop, aDialogDraggedOverTheBoardStaysWhereItWasDroppedAboveWithTheKeyboard)
{
    Session session(GetParam());
    XServer& x = session.x;
    const std::string chooser = "Выбор рубашки";
    session.game->chooseWithKeys(menu_bar::Game, game_menu::CardBack);
    const std::optional<Rect> opened = session.skyBlueWindow(ChooserWidth, ChooserHeight);
    ASSERT_TRUE(opened.has_value()) << "the chooser did not show";
    ASSERT_TRUE(session.waitForTheKeyboard(chooser))
        << "the chooser did not take the keyboard";

    // Over the board, the first card left free: of two places, the one farther from where the
    // desktop put it.
    const std::pair<int, int> places[] = {session.onMain(90, 130), session.onMain(200, 60)};
    const auto distance = [&](std::pair<int, int> to) {
        return std::abs(to.first - opened->left) + std::abs(to.second - opened->top);
    };
    const std::pair<int, int> to = std::max(places[0], places[1], [&](auto a, auto b) {
        return distance(a) < distance(b);
    });
    const std::optional<Rect> dropped = session.layOverTheBoard(chooser, *opened, to);
    ASSERT_TRUE(dropped.has_value())
        << "the drag did not move the chooser to " << to.first << ", " << to.second;
    const ScreenArea beforeTheClick = x.read(0, 0, 1024, 768);
    const int shown = countIn(beforeTheClick, *dropped, skyBlue);

    session.clickTheBoard();
    // KWin on X11 gives the X server's keyboard focus to the main window clicked and Qt hands
    // the keys on to the modal window that blocks it; every other desktop gives the keyboard to
    // the chooser itself. Escape below proves where the keys go.
    if (!session.keepsTheKeyboardOnAClickedBlockedWindow()) {
        EXPECT_TRUE(session.takesAndKeepsTheKeyboard(chooser))
            << "the chooser did not get the keyboard back after the click on the main window";
    } else {
        std::this_thread::sleep_for(settled);
    }
    EXPECT_TRUE(session.isAboveTheMainWindow(chooser)) << "the chooser fell behind the main window";
    const ScreenArea afterTheClick = x.read(0, 0, 1024, 768);
    EXPECT_EQ(areaOf(afterTheClick, skyBlue), dropped)
        << "the chooser did not stay where it was dropped";
    EXPECT_EQ(countIn(afterTheClick, *dropped, skyBlue), shown)
        << "the main window covers part of the chooser";

    x.key("Escape");
    EXPECT_TRUE(waitUntil([&] { return !areaOf(x.read(0, 0, 1024, 768), skyBlue); }))
        << "Escape did not close the chooser: it does not have the keyboard";
}

// The Records window opened from the menu stands beside the game: laid over the board, a click on
// the main window brings the main window in front of it, with the keyboard, and "Рекорды" chosen
// with the keys brings it back on top with the keyboard, where it stood. (On mutter 43 that holds
// for the keys, with the pointer away from the menu, as here: Qt 6.4 asks for the activation with
// the serial of the last input, there the key. Chosen with the mouse, the serial is the click's
// release or the pointer's entering the main window as the menu closes, which mutter refuses: the
// game shows the window anew, on top with the keyboard where mutter places a new window.)
TEST_P(OnDesktop, theMainWindowComesInFrontOfTheRecordsWindowAtAClickAndRecordsBringsItBack)
{
    Session session(GetParam());
    XServer& x = session.x;
    const std::string records = "Рекорды";
    // The pointer away from the menus, as a player choosing with the keys leaves it.
    x.moveTo(1000, 750);
    session.game->chooseWithKeys(menu_bar::Game, game_menu::Records);
    const std::optional<Rect> opened = session.skyBlueWindow(RecordsWidth, RecordsHeight);
    ASSERT_TRUE(opened.has_value()) << "the Records window did not show";
    ASSERT_TRUE(session.waitForTheKeyboard(records));
    if (const std::optional<bool> owned = session.belongsToTheMainWindow(records)) {
        EXPECT_FALSE(*owned) << "shown beside the game, the Records window belongs to the main "
                                "window";
    }

    // Over the board, the first card left free, wherever the desktop put it.
    const std::optional<Rect> laid =
        session.layOverTheBoard(records, *opened, session.onMain(150, 20));
    ASSERT_TRUE(laid.has_value()) << "the Records window was not laid over the board";

    session.clickTheBoard();
    EXPECT_TRUE(session.takesAndKeepsTheKeyboard(mainWindowTitle))
        << "a click on the main window did not give it the keyboard";
    EXPECT_FALSE(session.isAboveTheMainWindow(records)) << "the Records window stayed above";
    EXPECT_EQ(countIn(x.read(0, 0, 1024, 768), *laid, skyBlue), 0)
        << "the Records window still shows over the board";

    x.moveTo(1000, 750);
    session.game->chooseWithKeys(menu_bar::Game, game_menu::Records);
    EXPECT_TRUE(session.takesAndKeepsTheKeyboard(records))
        << "\"Рекорды\" did not give the open Records window the keyboard";
    EXPECT_TRUE(session.isAboveTheMainWindow(records))
        << "\"Рекорды\" did not bring the Records window in front";
    const std::optional<Rect> back = session.skyBlueWindow(RecordsWidth, RecordsHeight);
    ASSERT_TRUE(back.has_value()) << "the Records window does not show whole";
    EXPECT_EQ(*back, *laid) << "the Records window did not come back where it stood";
    x.key("Escape");
    EXPECT_TRUE(waitUntil([&] { return !areaOf(x.read(0, 0, 1024, 768), skyBlue); }))
        << "Escape did not close the Records window";
}

// The New-record window closed by the desktop where it offers a way (KWin's close box, mutter's
// Alt+F4 on Wayland; mutter on X11 offers none, and Enter enters it) enters the record with the
// name typed; the Records window that follows is shown modally, belongs to the main window and,
// laid over the board, stays there above it with the keyboard after a click on the board; the
// files change when it closes, byte for byte. openbox and KWin on X11 have the same in
// UnderWindowManager.
class RecordOnDesktop : public ::testing::TestWithParam<Desktop> {};

INSTANTIATE_TEST_SUITE_P(, RecordOnDesktop,
                         ::testing::Values(Desktop::MutterX11, Desktop::MutterWayland,
                                           Desktop::KWinWayland),
                         testName);

TEST_P(RecordOnDesktop, aRecordWhoseWindowTheDesktopClosesIsKept)
{
    // Any score makes the table.
    Session session(GetParam(), [](const std::filesystem::path& play) {
        for (int rank = 1; rank <= 10; ++rank)
            std::ofstream(play / "source" / (std::to_string(rank) + std::to_string(rank) + ".txt"),
                          std::ios::binary) << "-1";
    });
    XServer& x = session.x;
    const RecordFiles before = readRecordFiles(session.game->playFolder());
    // A new game judges the one it ends: a score of 0 makes rank 1.
    session.game->chooseWithKeys(menu_bar::Game, game_menu::New);
    const std::string entry = " "; // the New-record window has no caption
    ASSERT_TRUE(session.waitForTheKeyboard(entry)) << "no New-record window with the keyboard";
    typeLatin(x, "lumo");
    std::this_thread::sleep_for(300ms); // typed before the desktop closes it
    if (!session.closeByTheDesktop(entry))
        x.key("Return");

    const std::string records = "Рекорды";
    std::optional<Rect> shown = session.skyBlueWindow(RecordsWidth, RecordsHeight);
    ASSERT_TRUE(shown.has_value())
        << "closing the New-record window did not lead to the Records window";
    ASSERT_TRUE(session.waitForTheKeyboard(records));
    if (const std::optional<bool> owned = session.belongsToTheMainWindow(records)) {
        EXPECT_TRUE(*owned) << "after a record the Records window does not belong to the main "
                               "window";
    }
    EXPECT_EQ(readRecordFiles(session.game->playFolder()), before)
        << "saved before the table was closed";
    // Laid over the board, the first card left free, then a click there: it stays above, where it
    // was put, with the keyboard.
    shown = session.layOverTheBoard(records, *shown, session.onMain(150, 20));
    ASSERT_TRUE(shown.has_value()) << "the Records window was not laid over the board";
    session.clickTheBoard();
    EXPECT_TRUE(session.takesAndKeepsTheKeyboard(records))
        << "the Records window did not keep the keyboard";
    EXPECT_TRUE(session.isAboveTheMainWindow(records)) << "the Records window fell behind";
    EXPECT_EQ(session.skyBlueWindow(RecordsWidth, RecordsHeight), shown)
        << "the Records window moved or is covered";
    x.key("Escape");
    const RecordFiles expected = withNewRecord(before, 1, "lumo", 0);
    EXPECT_TRUE(waitUntil([&] { return readRecordFiles(session.game->playFolder()) == expected; }))
        << "expected:\n" << describe(expected) << "on disk:\n"
        << describe(readRecordFiles(session.game->playFolder()));
    EXPECT_TRUE(session.game->running());
}

// A title bar of the game's own on the screen, and the dark marks on it (the title's letters, the
// buttons' glyphs) as runs of columns, left to right.
struct DrawnBar {
    Rect bar;
    std::vector<std::pair<int, int>> marks; // first and last column of each
};

// Every such bar shown whole: its bottom line, as wide as its window, runs unbroken.
std::vector<DrawnBar> barsOn(const ScreenArea& screen)
{
    constexpr Rgb edge{205, 199, 194}; // the bar's bottom line
    constexpr int height = 30;
    constexpr int narrowest = 200; // no window of the game is narrower
    // Dark: the title's letters and the glyphs, black on the bar of the window with the
    // keyboard, grey on the others; the bars themselves are light.
    const auto dark = [](const Rgb& c) { return std::max({c.red, c.green, c.blue}) < 170; };
    constexpr int gap = 8; // wider than a blank between two words of a title
    std::vector<DrawnBar> bars;
    for (int y = height - 1; y < screen.height; ++y) {
        for (int x = 0; x < screen.width;) {
            int run = 0;
            while (x + run < screen.width && screen.at(x + run, y) == edge)
                ++run;
            if (run >= narrowest) {
                DrawnBar found{{x, y - height + 1, x + run, y + 1}, {}};
                for (int column = x; column < x + run; ++column) {
                    bool marked = false;
                    for (int row = found.bar.top + 2; row < y - 1 && !marked; ++row)
                        marked = dark(screen.at(column, row));
                    if (!marked)
                        continue;
                    if (!found.marks.empty() && column - found.marks.back().second <= gap)
                        found.marks.back().second = column;
                    else
                        found.marks.emplace_back(column, column);
                }
                bars.push_back(found);
            }
            x += std::max(run, 1);
        }
    }
    return bars;
}

// Whether the toolkit has drawn a frame of its own above the game's bar (Qt's on mutter: a light
// title bar with its buttons), as it does where the window did not lose its frame: the rows just
// above the bar are light from side to side, where the screen behind the game's windows (the
// desktop, the board) is dark or grey.
bool framedByTheToolkitToo(const ScreenArea& screen, const DrawnBar& drawn)
{
    const int from = drawn.bar.left + drawn.bar.width() / 4;
    const int to = drawn.bar.right - drawn.bar.width() / 4;
    int light = 0, all = 0;
    for (int y = std::max(drawn.bar.top - 10, 0); y < drawn.bar.top - 2; ++y) {
        for (int x = from; x < to; ++x, ++all) {
            const Rgb c = screen.at(x, y);
            light += std::min({c.red, c.green, c.blue}) >= 225 ? 1 : 0;
        }
    }
    return all > 0 && light * 10 >= all * 9;
}

// The bar of the window whose client area begins at `left`, `width` wide.
std::optional<DrawnBar> barOf(const std::vector<DrawnBar>& bars, int left, int width)
{
    for (const DrawnBar& drawn : bars)
        if (drawn.bar.left == left && drawn.bar.width() == width)
            return drawn;
    return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, const DrawnBar& drawn)
{
    out << "the bar " << drawn.bar << " marked at";
    for (const auto& [first, last] : drawn.marks)
        out << " " << first << ".." << last;
    return out;
}

// Whether the first mark is a title centred over the bar, clear of the marks after it.
bool titleCentred(const DrawnBar& drawn)
{
    if (drawn.marks.empty())
        return false;
    const auto [first, last] = drawn.marks.front();
    const int middle = (drawn.bar.left + drawn.bar.right - 1) / 2;
    return std::abs((first + last) / 2 - middle) <= 3 &&
           (drawn.marks.size() == 1 || last + 8 < drawn.marks[1].first);
}

// On mutter the game draws the frames: the main window's bar offers minimise and close, the
// chooser's, the error box's and the colour dialog's close alone, the New-record window's none;
// each title is whole, centred over its bar. The buttons do what they show: the chooser's close
// closes it, the main window's minimise has mutter minimise it.
TEST(MutterWayland, theGamesOwnTitleBarsOfferOnlyWhatWorksWithWholeTitles)
{
    // A record at the next new game, and a missing picture that the deal after it reports.
    Session session(Desktop::MutterWayland, [](const std::filesystem::path& play) {
        for (int rank = 1; rank <= 10; ++rank)
            std::ofstream(play / "source" / (std::to_string(rank) + std::to_string(rank) + ".txt"),
                          std::ios::binary) << "-1";
        std::filesystem::remove(play / "pictures" / "9.bmp");
    });
    XServer& x = session.x;
    x.moveTo(1000, 750); // the pointer, which mutter draws, off every bar
    const Rect main = session.mainClient();
    const auto bars = [&] { return barsOn(x.read(0, 0, 1024, 768)); };
    std::optional<DrawnBar> mainBar = barOf(bars(), main.left, 497);
    ASSERT_TRUE(mainBar.has_value()) << "no title bar of the game's above the main window";
    EXPECT_EQ(mainBar->marks.size(), 3u)
        << "the main window's bar is not its title, _ and ×: " << *mainBar;
    EXPECT_TRUE(titleCentred(*mainBar)) << *mainBar;
    EXPECT_FALSE(framedByTheToolkitToo(x.read(0, 0, 1024, 768), *mainBar));

    session.game->chooseWithKeys(menu_bar::Game, game_menu::CardBack);
    const std::optional<Rect> chooser = session.skyBlueWindow(ChooserWidth, ChooserHeight);
    ASSERT_TRUE(chooser.has_value());
    std::this_thread::sleep_for(settled);
    const std::optional<DrawnBar> chooserBar = barOf(bars(), chooser->left, ChooserWidth);
    ASSERT_TRUE(chooserBar.has_value()) << "no title bar of the game's above the chooser";
    EXPECT_EQ(chooserBar->marks.size(), 2u) << "the chooser's bar is not its title and ×: "
                                            << *chooserBar;
    EXPECT_TRUE(titleCentred(*chooserBar))
        << "the chooser's title is cut or off its place: " << *chooserBar;
    EXPECT_FALSE(framedByTheToolkitToo(x.read(0, 0, 1024, 768), *chooserBar));
    const auto [closeLeft, closeRight] = chooserBar->marks.back();
    x.click((closeLeft + closeRight) / 2, (chooserBar->bar.top + chooserBar->bar.bottom) / 2, hold);
    EXPECT_TRUE(waitUntil([&] { return !areaOf(x.read(0, 0, 1024, 768), skyBlue); }))
        << "the chooser's close button did not close it";
    x.moveTo(1000, 750);

    // A new game judges the one it ends: a score of 0 makes a record.
    session.game->chooseWithKeys(menu_bar::Game, game_menu::New);
    // The New-record window's colour, which its top and bottom rows show from edge to edge.
    constexpr Rgb buttonFace{240, 240, 240};
    std::optional<Rect> entry;
    ASSERT_TRUE(waitUntil([&] {
        entry = areaOf(x.read(0, 0, 1024, 768), buttonFace, 301, 60);
        return entry && entry->width() == 301 && entry->height() == 114;
    })) << "no New-record window";
    std::this_thread::sleep_for(settled);
    const std::optional<DrawnBar> entryBar = barOf(bars(), entry->left, 301);
    ASSERT_TRUE(entryBar.has_value()) << "no title bar of the game's above the New-record window";
    EXPECT_TRUE(entryBar->marks.empty())
        << "the New-record window's bar shows a title or a button: " << *entryBar;
    EXPECT_FALSE(framedByTheToolkitToo(x.read(0, 0, 1024, 768), *entryBar));
    x.key("Return");
    ASSERT_TRUE(session.skyBlueWindow(RecordsWidth, RecordsHeight).has_value());
    x.key("Escape");
    ASSERT_TRUE(waitUntil([&] { return !areaOf(x.read(0, 0, 1024, 768), skyBlue); }));

    // Qt's own windows, the error box of the deal after the table and the colour dialog: their
    // title and ×, as the game's other dialogs.
    const auto otherBar = [&] {
        for (const DrawnBar& drawn : bars())
            if (drawn.bar.left != main.left || drawn.bar.width() != 497)
                return std::optional<DrawnBar>(drawn);
        return std::optional<DrawnBar>();
    };
    // Once the window stands: its bar holds its title and ×, and Qt has drawn no frame besides.
    const auto expectTitleAndClose = [&](const std::string& which) {
        ASSERT_TRUE(waitUntil([&] { return otherBar().has_value(); }))
            << "no " << which << " with a title bar of the game's";
        std::this_thread::sleep_for(settled);
        const std::optional<DrawnBar> drawn = otherBar();
        ASSERT_TRUE(drawn.has_value());
        EXPECT_EQ(drawn->marks.size(), 2u) << which << ": not its title and ×: " << *drawn;
        EXPECT_TRUE(titleCentred(*drawn)) << which << ": " << *drawn;
        EXPECT_FALSE(framedByTheToolkitToo(x.read(0, 0, 1024, 768), *drawn))
            << which << " has Qt's frame besides the game's bar";
    };
    expectTitleAndClose("the error box");
    x.key("Return");
    ASSERT_TRUE(waitUntil([&] { return !otherBar(); })) << "the error box did not close";
    ASSERT_TRUE(session.waitForTheKeyboard(mainWindowTitle));
    session.game->chooseWithKeys(menu_bar::Game, game_menu::FieldColour);
    expectTitleAndClose("the colour dialog");
    x.key("Escape");
    ASSERT_TRUE(waitUntil([&] { return !otherBar(); })) << "the colour dialog did not close";

    ASSERT_TRUE(session.waitForTheKeyboard(mainWindowTitle));
    x.moveTo(1000, 750);
    std::this_thread::sleep_for(settled);
    mainBar = barOf(bars(), main.left, 497);
    ASSERT_TRUE(mainBar.has_value() && mainBar->marks.size() == 3u);
    const auto [minimiseLeft, minimiseRight] = mainBar->marks[1];
    x.click((minimiseLeft + minimiseRight) / 2, (mainBar->bar.top + mainBar->bar.bottom) / 2, hold);
    EXPECT_TRUE(waitUntil([&] {
        return countIn(x.read(0, 0, 1024, 768), main, fieldColourAtStart) == 0;
    })) << "the main window's minimise button did not minimise it";
    EXPECT_TRUE(session.game->running());
}

} // namespace
} // namespace lumora::window
