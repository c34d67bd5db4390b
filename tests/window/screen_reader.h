// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's screen reader for one test: Debian's Orca on the test's display and accessibility
// bus, speaking Russian through speech-dispatcher into ALSA's null device, with settings, a
// locale and a process namespace of its own; what it speaks is read back from its debug output.
#pragma once

#include "accessibility_bus.h"
#include "child_process.h"
#include "x_server.h"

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
    // Returns once Orca speaks, in Russian; throws when it is missing or does not come up.
    ScreenReader(const XServer& x, const AccessibilityBus& bus);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Everything Orca has spoken so far, in order, one utterance an entry (a key's name, a
    // line of speech), as its debug file records what it hands to the speech server.
    const std::vector<std::string>& spoken();
    // Waits for an utterance at index `from` or later that contains `text`; its index, or
    // nothing when none came within the bound.
    std::optional<std::size_t> waitToHear(const std::string& text, std::size_t from);
    // The same for the first utterance that `heard` accepts.
    std::optional<std::size_t> waitToHear(const std::function<bool(const std::string&)>& heard,
                                          std::size_t from);

private:
    // Reads Orca's debug output as it comes and keeps the utterances it records.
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
    std::vector<std::string> heard_;  // filled by the listener
    std::vector<std::string> spoken_; // the test's copy
};

} // namespace lumora::window
