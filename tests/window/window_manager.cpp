// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a window manager for a test and asking it what a desktop asks.
#include "window_manager.h"

#include <gtest/gtest.h>

#include <X11/Xutil.h>

#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <sys/prctl.h>

namespace lumora::window {

namespace {

// Where a pager or a task bar says a request comes from (extended window manager hints).
constexpr long fromPager = 2;

} // namespace

std::string nameOf(WindowManager::Kind kind)
{
    switch (kind) {
    case WindowManager::Kind::Openbox: return "openbox";
    case WindowManager::Kind::KWin: return "KWin";
    case WindowManager::Kind::Xfwm4: return "xfwm4";
    case WindowManager::Kind::Mutter: return "mutter";
    }
    return "?";
}

WindowManager::WindowManager(XServer& x, Kind kind, const std::string& settings)
    : x_(x), kind_(kind), home_(makeTemporaryFolder())
{
    // Programs that the session bus starts for the manager (KWin's shortcuts, xfwm4's settings)
    // may outlive the bus: this process adopts them, so that they are reaped when they end.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::filesystem::create_directories(home_ / "config");
    std::filesystem::create_directories(home_ / "runtime");
    std::filesystem::permissions(home_ / "runtime", std::filesystem::perms::owner_all);
    ChildProcess::Options options;
    options.output = (home_ / "output.log").string();
    // The manager's own defaults, whatever the machine's user has set.
    options.env = {{"DISPLAY", x.name()}, {"HOME", home_.string()},
                   {"XDG_CONFIG_HOME", (home_ / "config").string()},
                   {"XDG_CACHE_HOME", (home_ / "cache").string()},
                   {"XDG_RUNTIME_DIR", (home_ / "runtime").string()}};
    std::vector<std::string> command;
    switch (kind) {
    case Kind::Openbox:
        command = {"openbox", "--sm-disable"};
        break;
    case Kind::KWin:
        std::ofstream(home_ / "config" / "kwinrc") << settings;
        // What the bus starts for KWin (its shortcuts' service) needs the display.
        bus_ = std::make_unique<SessionBus>(options.env);
        options.env["DBUS_SESSION_BUS_ADDRESS"] = bus_->address();
        // Compositing needs OpenGL, which the virtual display lacks; the manager is the same.
        options.env["KWIN_COMPOSE"] = "N";
        options.env["QT_QPA_PLATFORM"] = "xcb";
        // Why it lets a window take the focus or not, for a test that fails.
        options.env["QT_LOGGING_RULES"] = "kwin_core.debug=true";
        command = {"kwin_x11"};
        break;
    case Kind::Xfwm4:
        bus_ = std::make_unique<SessionBus>(options.env);
        options.env["DBUS_SESSION_BUS_ADDRESS"] = bus_->address();
        command = {"xfwm4", "--compositor=off", "--sm-client-disable"};
        break;
    case Kind::Mutter:
        bus_ = std::make_unique<SessionBus>(options.env);
        options.env["DBUS_SESSION_BUS_ADDRESS"] = bus_->address();
        command = {"mutter", "--x11", "--replace", "--sm-disable"};
        break;
    }
    process_ = std::make_unique<ChildProcess>(command, options);
    // A manager names itself on the root window once it has taken the screen.
    const auto taken = [&] {
        const unsigned long check = x.windowIn(0, "_NET_SUPPORTING_WM_CHECK");
        return check != 0 && x.windowIn(check, "_NET_SUPPORTING_WM_CHECK") == check;
    };
    if (!waitUntil([&] { return taken() || !process_->running(); }) || !process_->running()) {
        std::ifstream log(home_ / "output.log");
        const std::string output{std::istreambuf_iterator<char>(log), {}};
        throw std::runtime_error(nameOf(kind) + " did not take the screen (installed by "
                                 "tools/install-packages test?):\n" + output);
    }
}

WindowManager::~WindowManager()
{
    // What the manager said, for a test that failed (an assertion or a helper's exception).
    if (::testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        std::ifstream log(home_ / "output.log");
        std::cerr << "--- what " << nameOf(kind_) << " said ---\n"
                  << std::string{std::istreambuf_iterator<char>(log), {}} << "\n";
    }
    process_.reset();
    bus_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
}

void WindowManager::close(unsigned long window)
{
    x_.askWindowManager(window, "_NET_CLOSE_WINDOW", {0, fromPager});
}

void WindowManager::minimise(unsigned long window)
{
    x_.askWindowManager(window, "WM_CHANGE_STATE", {IconicState});
}

void WindowManager::fullScreen(unsigned long window)
{
    constexpr long add = 1;
    x_.askWindowManager(window, "_NET_WM_STATE",
                        {add, x_.atom("_NET_WM_STATE_FULLSCREEN"), 0, fromPager});
}

void WindowManager::activate(unsigned long window)
{
    x_.askWindowManager(window, "_NET_ACTIVE_WINDOW", {fromPager, 0, 0});
}

} // namespace lumora::window
