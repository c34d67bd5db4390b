// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting the accessibility bus for a test.
#include "accessibility_bus.h"

#include <stdexcept>

namespace lumora::window {

AccessibilityBus::AccessibilityBus(const XServer& x) : folder_(makeTemporaryFolder())
{
    if (std::string(LUMORA_ATSPI_BUS_LAUNCHER).empty())
        throw std::runtime_error("at-spi2-core is missing (tools/install-packages test)");

    ChildProcess::Options options;
    options.env = {{"DBUS_SESSION_BUS_ADDRESS", sessionBus_.address()}, {"DISPLAY", x.name()},
                   {"XDG_RUNTIME_DIR", folder_.string()}};
    // The launcher starts the accessibility bus and its registry, which would outlive a test
    // that is killed: in a namespace of their own they end with the launcher.
    launcher_ = std::make_unique<ChildProcess>(
        inOwnProcessNamespace({LUMORA_ATSPI_BUS_LAUNCHER, "--launch-immediately"}), options);
}

AccessibilityBus::~AccessibilityBus()
{
    launcher_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::map<std::string, std::string> AccessibilityBus::programEnvironment() const
{
    return {{"DBUS_SESSION_BUS_ADDRESS", sessionBus_.address()}};
}

} // namespace lumora::window
