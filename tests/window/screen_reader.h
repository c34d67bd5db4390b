// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's screen reader for one test: Debian's Orca on the test's display and accessibility
// bus, speaking Russian through speech-dispatcher into ALSA's null device, with settings, a
// locale and a process namespace of its own; what it speaks and what it shows on a braille
// display are read back from its debug output.
#pragma once

#include "accessibility_bus.h"
#include "child_process.h"
#include "x_server.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lumora::window {

class ScreenReader {
public:
    // What Orca's debug output records of what it presents.
    enum class Channel {
        Speech,  // each utterance it speaks (a key's name, a line of speech), as it has it
        Voice,   // each text it hands to the speech server: symbols it reads out by name included
        Braille, // each line it writes to the braille display, whole
    };

    // Returns once Orca speaks, in Russian; throws when it is missing or does not come up. Its
    // settings are its own defaults, braille on, but for its notification history: Orca+n says
    // the last notification again, a key Orca leaves unbound.
    ScreenReader(const XServer& x, const AccessibilityBus& bus);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Everything Orca has presented on `channel` so far, in order, one utterance or line an
    // entry.
    const std::vector<std::string>& heard(Channel channel);
    const std::vector<std::string>& spoken() { return heard(Channel::Speech); }
    // Waits for an entry of `channel` at index `from` or later that `heard` accepts; its index,
    // or nothing when none came within the bound.
    std::optional<std::size_t> waitFor(Channel channel,
                                       const std::function<bool(const std::string&)>& heard,
                                       std::size_t from);
    // The same for an utterance that contains `text`.
    std::optional<std::size_t> waitToHear(const std::string& text, std::size_t from);

    // The debug output so far, for a test that fails.
    std::filesystem::path debugOutput() const { return folder_ / "orca-debug.txt"; }

private:
    // Reads Orca's debug output as it comes and keeps what it records.
    void listen();

    std::filesystem::path folder_;
    // Orca writes its debug file through a buffer that a file would hold back for kilobytes;
    // a terminal it writes line by line: the debug file is the slave of a pseudo-terminal.
    int terminal_ = -1;
    int terminalSlave_ = -1;
    std::unique_ptr<ChildProcess> orca_;
    std::thread listener_;
    std::atomic<bool> stopping_ = false;
    std::mutex heardMutex_;
    std::array<std::vector<std::string>, 3> heard_;  // by channel, filled by the listener
    std::array<std::vector<std::string>, 3> copies_; // the test's copies
};

} // namespace lumora::window
