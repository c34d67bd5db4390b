// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A launch as a desktop's launcher makes it with startup notification: it announces the launch
// on the root window (the desktop shows a busy cursor until it ends) and hands the program a
// startup id, which carries the time of the player's action; it hears the launch end.
#pragma once

#include "x_server.h"

#include <map>
#include <string>
#include <vector>

struct _XDisplay;

namespace lumora::window {

class Launch {
public:
    // Announces a launch of the game ("new:") on the display.
    explicit Launch(const XServer& x);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // For DESKTOP_STARTUP_ID: "lumora-test-<n>_TIME<the X server's time now>".
    const std::string& id() const { return id_; }
    // True once the launch has been completed: a "remove:" message naming it has been sent to
    // the root window.
    bool completed();

private:
    void send(const std::string& message);

    _XDisplay* display_ = nullptr; // a connection of its own, which hears the root window
    unsigned long window_ = 0;     // the launcher's window, that its messages name
    std::string id_;
    std::vector<std::string> heard_;
    std::map<unsigned long, std::string> partial_; // by the window that each sender names
};

} // namespace lumora::window
