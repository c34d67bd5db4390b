// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a session bus for a test.
#include "session_bus.h"

#include <stdexcept>
#include <unistd.h>

namespace lumora::window {

// Runs dbus-daemon as a child that inherits the write end of a pipe and prints its address there,
// so address_ is known once the constructor returns.
SessionBus::SessionBus(const std::map<std::string, std::string>& environment)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("pipe failed");
    ChildProcess::Options options;
    options.keepOpen = {pipe[1]};
    options.env = environment;
    daemon_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"dbus-daemon", "--session", "--nofork",
                                 "--print-address=" + std::to_string(pipe[1])},
        options);
    ::close(pipe[1]);
    // With the parent's write end closed, a daemon that dies early leaves the pipe at end of file.
    address_ = readReadyLine(pipe[0], "the session bus");
}

SessionBus::~SessionBus() = default;

} // namespace lumora::window
