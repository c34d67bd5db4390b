// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Wayland desktop of its own for one test: sway, headless, with one 1024 × 768 output and its
// defaults but for a key binding-free configuration, run as an unprivileged player (sway
// refuses root), with a pointer and a keyboard of the test's, and read back through its IPC
// socket as swaymsg reads it.
#pragma once

#include "child_process.h"
#include "wayland_input.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumora::window {

// A window as sway holds it.
struct SwayWindow {
    long id = 0;       // sway's container id, for commands: [con_id=…]
    int pid = 0;
    std::string title; // UTF-8
    std::string shell; // "xdg_shell" for a native Wayland window, "xwayland" for an X11 one
    bool floating = false;
    int stackingPlace = -1; // among the floating windows, counted from the bottom
    bool focused = false;
    bool urgent = false;
    // The window's own surface on the screen, without sway's frame and title bar.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class Sway {
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 768;

    Sway();
    ~Sway();
    Sway(const Sway&) = delete;
    Sway& operator=(const Sway&) = delete;

    // A folder of the player's own, for the programs the test starts on this desktop.
    std::filesystem::path makePlayerFolder() const;
    // What a program of the session finds in its environment: the compositor's socket, sway's
    // IPC socket (as sway gives every program it starts) and the runtime folder, and no X
    // display.
    std::map<std::string, std::string> sessionEnvironment() const;

    // Every window, tiled ones first, then the floating ones from the bottom up.
    std::vector<SwayWindow> windows() const;
    std::optional<SwayWindow> window(const std::string& title) const;
    // Runs a command as `swaymsg` does ("[con_id=4] kill"); throws when sway refuses it.
    void command(const std::string& text);

    WaylandInput& input() { return *input_; }

    // The reason a test is skipped when this machine has no sway; empty when it has.
    static std::string missing();

private:
    nlohmann::json ask(int type, const std::string& payload) const;

    std::filesystem::path folder_; // the player's: configuration, runtime folder, log
    std::unique_ptr<ChildProcess> sway_;
    std::string waylandDisplay_;
    std::string ipcSocket_;
    std::unique_ptr<WaylandInput> input_;
};

} // namespace lumora::window
