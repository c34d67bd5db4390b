// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's accessibility bus for one test, as a screen reader finds it: a session bus of
// its own and the AT-SPI bus launched on the test's display.
#pragma once

#include "child_process.h"
#include "session_bus.h"
#include "x_server.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace lumora::window {

class AccessibilityBus {
public:
    // Throws when a part of the stack is missing or does not start.
    explicit AccessibilityBus(const XServer& x);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // The session bus's address, for every program of the test's desktop.
    const std::string& sessionAddress() const { return sessionBus_.address(); }
    // The desktop's runtime folder (XDG_RUNTIME_DIR): the buses' sockets live there.
    const std::filesystem::path& runtimeFolder() const { return folder_; }
    // What the program needs to find the bus.
    std::map<std::string, std::string> programEnvironment() const;

private:
    std::filesystem::path folder_;
    SessionBus sessionBus_;
    std::unique_ptr<ChildProcess> launcher_;
};

} // namespace lumora::window
