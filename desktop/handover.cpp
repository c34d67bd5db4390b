// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handover of a later start: its values, their lines on the socket and their reading.
#include "desktop/handover.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace lumora::desktop {

namespace {

constexpr std::string_view startupIdName = "DESKTOP_STARTUP_ID";
constexpr std::string_view activationTokenName = "XDG_ACTIVATION_TOKEN";

// Launchers make ids and tokens of a few dozen characters; anything far longer is not one.
constexpr std::size_t longestValue = 1024;
// Both values at their longest, with their names and line breaks.
constexpr std::size_t longestMessage = 2 * (longestValue + 32);

bool fitsOneLine(std::string_view value)
{
    return !value.empty() && value.size() <= longestValue &&
           value.find_first_of(std::string_view("\n\0", 2)) == std::string_view::npos;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

Handover launcherHandover()
{
    return {environment(startupIdName.data()), environment(activationTokenName.data())};
}

std::string encodeHandover(const Handover& handover)
{
    std::string message;
    const auto add = [&message](std::string_view name, std::string_view value) {
        if (!fitsOneLine(value))
            return;
        message.append(name).append("=").append(value).append("\n");
    };
    add(startupIdName, handover.startupId);
    add(activationTokenName, handover.activationToken);
    return message;
}

Handover decodeHandover(std::string_view message)
{
    Handover handover;
    for (std::size_t end; (end = message.find('\n')) != std::string_view::npos;
         message.remove_prefix(end + 1)) {
        const std::string_view line = message.substr(0, end);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (!fitsOneLine(value))
            continue;
        if (name == startupIdName)
            handover.startupId = value;
        else if (name == activationTokenName)
            handover.activationToken = value;
    }
    return handover;
}

bool readHandover(int socket, std::string& received)
{
    char buffer[512];
    for (;;) {
        const ssize_t got = read(socket, buffer, sizeof buffer);
        if (got > 0) {
            received.append(buffer, static_cast<std::size_t>(got));
            if (received.size() > longestMessage)
                return true;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return !(got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }
}

} // namespace lumora::desktop
