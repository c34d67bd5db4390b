// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting the accessibility bus and its listener for a test.
#include "accessibility_bus.h"

#include <fstream>
#include <sys/prctl.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace lumora::window {

namespace {

std::vector<std::string> split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, separator);)
        fields.push_back(field);
    return fields;
}

} // namespace

AccessibilityBus::AccessibilityBus(const XServer& x) : folder_(makeTemporaryFolder())
{
    if (std::string(LUMORA_ATSPI_BUS_LAUNCHER).empty() || std::string(LUMORA_SYSTEM_PYTHON).empty())
        throw std::runtime_error("at-spi2-core or python3 is missing (tools/install-packages test)");

    // The bus launcher starts a bus and the registry of its own and may end before them: this
    // process adopts them, so that they are reaped when they end.
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("pipe failed");
    ChildProcess::Options busOptions;
    busOptions.keepOpen = {pipe[1]};
    sessionBus_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"dbus-daemon", "--session", "--nofork",
                                 "--print-address=" + std::to_string(pipe[1])},
        busOptions);
    ::close(pipe[1]);
    sessionAddress_ = readReadyLine(pipe[0], "the session bus");

    ChildProcess::Options options;
    options.env = {{"DBUS_SESSION_BUS_ADDRESS", sessionAddress_}, {"DISPLAY", x.name()},
                   {"XDG_RUNTIME_DIR", folder_.string()}};
    launcher_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{LUMORA_ATSPI_BUS_LAUNCHER, "--launch-immediately"}, options);

    options.output = (folder_ / "heard.txt").string();
    listener_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{LUMORA_SYSTEM_PYTHON, LUMORA_ATSPI_LISTENER}, options);
    const auto listening = [this] {
        std::ifstream output(folder_ / "heard.txt");
        for (std::string line; std::getline(output, line);)
            if (line == "listening")
                return true;
        return false;
    };
    if (!waitUntil(listening))
        throw std::runtime_error("the AT-SPI listener did not start (python3-pyatspi installed?)");
}

AccessibilityBus::~AccessibilityBus()
{
    listener_.reset();
    launcher_.reset();
    sessionBus_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::map<std::string, std::string> AccessibilityBus::programEnvironment() const
{
    return {{"DBUS_SESSION_BUS_ADDRESS", sessionAddress_},
            {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}};
}

std::vector<Heard> AccessibilityBus::heard() const
{
    std::vector<Heard> events;
    std::ifstream output(folder_ / "heard.txt");
    for (std::string line; std::getline(output, line);) {
        const std::vector<std::string> fields = split(line, '\t');
        if (fields.size() == 5)
            events.push_back({fields[0], std::stoi(fields[1]), fields[2], fields[3], fields[4]});
    }
    return events;
}

} // namespace lumora::window
