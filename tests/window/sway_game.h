// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The released program as a player starts it on a Wayland desktop: a fresh play folder of the
// player's holding a copy of the shipped pictures\ and source\, a copy of the program (which
// the player reaches wherever the build lies) started there as that player in sway's session,
// on the platform Qt picks for itself, and its windows as sway holds them.
#pragma once

#include "child_process.h"
#include "sway.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumora::window {

class SwayGame {
public:
    // `prepare` changes the play folder before the program starts.
    explicit SwayGame(Sway& sway,
                      const std::function<void(const std::filesystem::path&)>& prepare = {});
    ~SwayGame();
    SwayGame(const SwayGame&) = delete;
    SwayGame& operator=(const SwayGame&) = delete;

    Sway& sway;
    const std::filesystem::path& playFolder() const { return play_; }
    bool running() { return program_->running(); }

    // The program's windows, as Sway::windows() lists them.
    std::vector<SwayWindow> windows() const;
    SwayWindow mainWindow() const;
    // The program's window that is not its main window, when there is exactly one.
    std::optional<SwayWindow> secondWindow() const;

    // A click at a point of the main window's client area (below the menu bar). Sway places a
    // window it has just mapped a moment after it lists it, so the first click may miss it: a
    // test starts with the keys.
    void click(int clientX, int clientY);
    // The menu bar with the keys: F10 opens "Игра" with its first item chosen; "Справка" is
    // `menuToTheRight` 1; then `downs` presses of Down and Enter.
    void chooseFromMenu(int menuToTheRight, int downs);

    // Another copy of the program, started in the same play folder as the same player, with
    // `environment` besides the session's.
    std::unique_ptr<ChildProcess> startAnotherCopy(
        const std::map<std::string, std::string>& environment = {}) const;

private:
    ChildProcess::Options programOptions() const;

    std::filesystem::path base_; // holds the play folder, the program and its output
    std::filesystem::path play_;
    std::filesystem::path programCopy_; // the program the player runs
    std::unique_ptr<ChildProcess> program_;
};

} // namespace lumora::window
