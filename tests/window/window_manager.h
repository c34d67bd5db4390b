// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A real window manager on a test's display, as a player's desktop runs it: openbox, KWin (with a
// session bus of its own, compositing off), xfwm4 or mutter (GNOME's, `mutter --x11`, compositing
// through Mesa's software renderer, with a session bus of its own), each with its own default
// settings. The
// requests a desktop makes of it (its task bar's, its pager's, its keys') are sent as they send
// them.
#pragma once

#include "child_process.h"
#include "session_bus.h"
#include "x_server.h"

#include <filesystem>
#include <memory>
#include <string>

namespace lumora::window {

class WindowManager {
public:
    enum class Kind { Openbox, KWin, Xfwm4, Mutter };

    // Starts the window manager on the display and returns once it has taken the screen (it
    // names itself on the root window). `settings`: lines of KWin's configuration file.
    WindowManager(XServer& x, Kind kind, const std::string& settings = {});
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    Kind kind() const { return kind_; }

    // The close box, or Alt+F4: the manager closes the window in the way the window accepts.
    void close(unsigned long window);
    // The minimise button.
    void minimise(unsigned long window);
    // Full screen, as a pager or a key of the desktop asks for it.
    void fullScreen(unsigned long window);
    // A click on the window in a task bar or a pager.
    void activate(unsigned long window);

private:
    XServer& x_;
    Kind kind_;
    std::filesystem::path home_;
    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<ChildProcess> process_;
};

// "openbox", "KWin", "xfwm4", "mutter": for test names.
std::string nameOf(WindowManager::Kind kind);

} // namespace lumora::window
