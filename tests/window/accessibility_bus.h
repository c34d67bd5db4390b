// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's accessibility bus for one test, as a screen reader finds it: a session bus of
// its own, the AT-SPI bus launched on the test's display, and a listener registered for the
// events a screen reader speaks from.
#pragma once

#include "child_process.h"
#include "x_server.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lumora::window {

// One event as the listener heard it.
struct Heard {
    std::string type; // "object:state-changed:focused", "object:state-changed:showing", ...
    int detail = 0;   // 1: gained (focus, showing), 0: lost
    std::string name;
    std::string description;
    std::string role; // "image", "notification", "push button", ...
};

class AccessibilityBus {
public:
    // Throws when a part of the stack is missing or does not start.
    explicit AccessibilityBus(const XServer& x);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // What the program needs to find the bus, with its accessibility switched on.
    std::map<std::string, std::string> programEnvironment() const;
    // Everything heard so far, in order.
    std::vector<Heard> heard() const;

private:
    std::filesystem::path folder_;
    std::string sessionAddress_;
    std::unique_ptr<ChildProcess> sessionBus_;
    std::unique_ptr<ChildProcess> launcher_;
    std::unique_ptr<ChildProcess> listener_;
};

} // namespace lumora::window
