// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Wayland desktop of one test's own, nested in its virtual X display as a developer runs one:
// GNOME's compositor (mutter 43, `--nested`) or Plasma's (KWin 5.27's `kwin_wayland` on its X11
// backend), each with its defaults, on a session bus of its own. Its output is one X window
// covering the display, so XTest input reaches its windows and the screen read back is what it
// composes. What it holds is read back from the compositor itself: KWin answers a script of the
// test's over D-Bus; mutter tells its stacking and focus in its debugging log.
#pragma once

#include "child_process.h"
#include "session_bus.h"
#include "x_server.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumora::window {

// A window as KWin holds it.
struct KWinWindow {
    std::string caption; // UTF-8, as KWin shows it: blanks at its ends left out
    int pid = 0;
    int left = 0; // its frame, KWin's title bar included
    int top = 0;
    int width = 0;
    int height = 0;
    int stackingPlace = 0; // counted from the bottom
    bool active = false;   // has the keyboard
    std::string transientFor; // the caption of the window it belongs to; empty for none
};

// What mutter says of its windows, which it names by number in the order they came: W0, W1, …
struct MutterWindows {
    std::vector<std::string> added;   // every window it took in, popups too, in order
    std::vector<std::string> stacked; // the windows shown, from the bottom
    std::string focus;                // the one with the keyboard; "NULL" for none
};

class NestedWayland {
public:
    enum class Kind { Mutter, KWin };

    // Starts the compositor on the display and returns once it takes clients.
    NestedWayland(XServer& x, Kind kind);
    ~NestedWayland();
    NestedWayland(const NestedWayland&) = delete;
    NestedWayland& operator=(const NestedWayland&) = delete;

    Kind kind() const { return kind_; }
    // What a program of this session finds in its environment: the compositor's socket and the
    // runtime folder, and no X display.
    std::map<std::string, std::string> sessionEnvironment() const;

    // KWin only: its windows, from the bottom; one by the title its program gave it.
    std::vector<KWinWindow> kwinWindows();
    std::optional<KWinWindow> kwinWindow(const std::string& title);
    // KWin only: closes the window as its close box does.
    void kwinClose(const std::string& title);
    // mutter only.
    MutterWindows mutterWindows() const;

private:
    // Runs a script inside KWin; returns the line it printed after `mark`.
    std::string runKWinScript(const std::string& body, const std::string& mark);

    XServer& x_;
    Kind kind_;
    std::filesystem::path folder_; // runtime folder, home, the compositor's log
    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<ChildProcess> compositor_;
    int scripts_ = 0; // run so far: each is loaded under a name of its own
};

std::string nameOf(NestedWayland::Kind kind); // for test names

} // namespace lumora::window
