// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The released program as a player starts it: a fresh play folder holding a copy of the shipped
// pictures\ and source\, the program started there on the test's own display, and the places
// of the main window that a player clicks and looks at.
#pragma once

#include "child_process.h"
#include "x_server.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lumora::window {

inline constexpr int BoardSlots = 16;

// Fixed colours of the program's screens.
inline constexpr Rgb fieldColourAtStart{191, 205, 219}; // an inactive title bar's colour
inline constexpr Rgb bannerColour{153, 180, 209};      // an active title bar's colour
inline constexpr Rgb continueTextColour{255, 0, 0};
inline constexpr Rgb newGameTextColour{0, 0, 0};

class RunningGame {
public:
    // `leaveOut`: paths inside data/ (forward slashes) that the play folder does not get;
    // `prepare` changes the play folder before the program starts; `environment`: variables the
    // program gets besides its display and folders, or instead of them. With a WAYLAND_DISPLAY
    // there, the program runs on a Wayland desktop nested in the display (NestedWayland), and its
    // main window is found on the screen by the frame around its client area.
    explicit RunningGame(XServer& x, const std::vector<std::string>& leaveOut = {},
                         const std::function<void(const std::filesystem::path&)>& prepare = {},
                         const std::map<std::string, std::string>& environment = {});
    ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    XServer& x;
    const std::filesystem::path& playFolder() const { return play_; }
    std::string fileBytes(const std::string& relative) const;
    bool running() { return program_->running(); }
    // The main window as the X server knows it; 0 on a nested Wayland desktop.
    unsigned long mainWindow() const { return mainWindow_; }
    bool onWayland() const { return nested_; }

    // Another copy of the program, started in the same play folder with the same environment
    // and `more` (what its launcher gives it).
    std::unique_ptr<ChildProcess> startAnotherCopy(
        const std::map<std::string, std::string>& more = {}) const;
    // Kills the program with SIGKILL, as a crash would end it, and waits until it is gone.
    void kill();
    // Starts the program in the play folder and waits for a main window that was not there
    // before: the constructor does, and a test may again after kill().
    void start();
    // Once the program has ended: its wait status (waitpid's); -1 while it runs.
    int exitStatus() const { return program_->status(); }
    // Stops the program as a long stall would, until resume(): input given meanwhile waits for
    // it, in the order it came.
    void pause();
    void resume();

    // Screen position of a point of the main window's client area (below the menu bar).
    int screenX(int clientX) const { return clientLeft_ + clientX; }
    int screenY(int clientY) const { return clientTop_ + clientY; }
    ScreenArea readClient(int left, int top, int width, int height) const;

    // The 64 × 64 card slot i (0..15), as it shows now; the first slot as it showed at start-up,
    // an empty hatched cell.
    ScreenArea slot(int i) const;
    const ScreenArea& emptySlot() const { return emptySlot_; }
    void clickSlot(int i);

    void clickNewGame();
    void clickContinue();
    // How many pixels of the button's caption have the enabled caption's colour.
    int newGameCaptionPixels() const;
    int continueCaptionPixels() const;
    bool bannerShown() const;

    // Opens the menu "Игра" by a click on its title, then walks it with the keyboard: `downs`
    // presses of Down, then Right into a submenu and `subDowns` more, then Enter.
    void chooseFromGameMenu(int downs, int subDowns = -1);
    // Chooses item `item` of a menu of the bar (0 "Игра", 1 "Справка") with the keys alone, as
    // the main window holds them: F10 opens "Игра" with its first item chosen, Right the next.
    void chooseWithKeys(int menu, int item);

private:
    ChildProcess::Options programOptions() const;
    // On a nested Wayland desktop: the main window's client area found on the screen.
    bool findClientArea();
    void keepScreenshot() const;

    std::filesystem::path base_; // holds the play folder and the program's output
    std::filesystem::path play_;
    std::map<std::string, std::string> environment_;
    bool nested_ = false;
    std::unique_ptr<ChildProcess> program_;
    unsigned long mainWindow_ = 0;
    int clientLeft_ = 0;
    int clientTop_ = 0;
    ScreenArea emptySlot_;
};

// Menu "Игра", counted in Down presses from the opened menu (the item's place from 1).
namespace game_menu {
inline constexpr int New = 1;          // "Новая"
inline constexpr int Level = 2;        // "Тип игры", then Легкая 0, Средняя 1, Сложная 2
inline constexpr int FieldColour = 3;  // "Выбор цвета поля" (the separator is skipped)
inline constexpr int CardBack = 4;     // "Выбор рубашки"
inline constexpr int Records = 5;      // "Рекорды"
inline constexpr int Exit = 6;         // "Выход"
} // namespace game_menu

// The menus of the bar, and the menu "Справка", counted the same way.
namespace menu_bar {
inline constexpr int Game = 0; // "Игра"
inline constexpr int Help = 1; // "Справка"
} // namespace menu_bar
namespace help_menu {
inline constexpr int Help = 1;  // "Справка"
inline constexpr int About = 2; // "О программе"
} // namespace help_menu

inline const std::string mainWindowTitle = "Найди две одинаковые картинки!";

// The menus standing open: popups wider than a tooltip's shadow.
int menusOpen(const XServer& x);
// The error boxes standing open: top-level windows titled with the program's name.
std::vector<TopWindow> errorBoxes(const XServer& x);

} // namespace lumora::window
