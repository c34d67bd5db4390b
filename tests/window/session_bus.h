// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop session's message bus of one test's own, for the programs of that desktop that need
// one (the accessibility bus, KWin).
#pragma once

#include "child_process.h"

#include <map>
#include <memory>
#include <string>

namespace lumora::window {

class SessionBus {
public:
    // Throws when the bus does not start. The programs that the bus starts on demand get
    // `environment` (a display, a home) besides the test's own.
    explicit SessionBus(const std::map<std::string, std::string>& environment = {});
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // For DBUS_SESSION_BUS_ADDRESS.
    const std::string& address() const { return address_; }

private:
    std::unique_ptr<ChildProcess> daemon_;
    std::string address_;
};

} // namespace lumora::window
