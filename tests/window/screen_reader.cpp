// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting Orca for a test and reading what it speaks.
#include "screen_reader.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace lumora::window {

namespace {

// speech-dispatcher with its espeak-ng voice, writing to ALSA's null device: the desktop's
// sound server is absent, and speech-dispatcher trying to reach it would hold Orca up.
void writeSpeechSettings(const std::filesystem::path& configFolder)
{
    std::filesystem::create_directories(configFolder / "speech-dispatcher");
    std::ofstream settings(configFolder / "speech-dispatcher" / "speechd.conf");
    settings << "AudioOutputMethod \"alsa\"\n"
                "AudioALSADevice \"null\"\n"
                "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                "DefaultModule espeak-ng\n"
                "DefaultLanguage \"ru\"\n";
}

// The text of one debug line that records speech: "... SPEECH OUTPUT: 'text'{voice}" for a
// line of speech, "... SPEECH OUTPUT: 'key ' {voice}" for a key's name.
std::optional<std::string> utteranceIn(const std::string& line)
{
    static const std::string marker = "SPEECH OUTPUT: '";
    const std::size_t start = line.find(marker);
    if (start == std::string::npos)
        return std::nullopt;
    const std::size_t textStart = start + marker.size();
    // The voice that follows is printed with quotes of its own: the text ends at the last quote
    // that the voice's description follows.
    for (std::size_t end = line.rfind('\''); end != std::string::npos && end >= textStart;
         end = end == 0 ? std::string::npos : line.rfind('\'', end - 1)) {
        const std::string rest = line.substr(end + 1);
        if (rest.empty() || rest.front() == '{' || rest.rfind(" {", 0) == 0 ||
            rest.rfind(" voice=", 0) == 0) {
            std::string text = line.substr(textStart, end - textStart);
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            return text;
        }
    }
    return std::nullopt;
}

} // namespace

ScreenReader::ScreenReader(const XServer& x, const AccessibilityBus& bus)
    : folder_(makeTemporaryFolder())
{
    if (std::string(LUMORA_ORCA).empty())
        throw std::runtime_error("orca is missing (tools/install-packages test)");
    writeSpeechSettings(folder_ / "config");

    terminal_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0 || grantpt(terminal_) != 0 || unlockpt(terminal_) != 0)
        throw std::runtime_error("no pseudo-terminal for Orca's debug output");
    const std::string debugTerminal = ptsname(terminal_);
    // Held open here too, so the terminal stays up whatever Orca does; raw, so every byte
    // arrives as written.
    terminalSlave_ = ::open(debugTerminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    if (terminalSlave_ < 0 || tcgetattr(terminalSlave_, &raw) != 0)
        throw std::runtime_error("cannot open Orca's debug terminal");
    cfmakeraw(&raw);
    tcsetattr(terminalSlave_, TCSANOW, &raw);
    listener_ = std::thread([this] { listen(); });

    ChildProcess::Options options;
    const std::string runtime = bus.runtimeFolder().string();
    options.env = {
        {"DISPLAY", x.name()},
        {"DBUS_SESSION_BUS_ADDRESS", bus.sessionAddress()},
        {"XDG_RUNTIME_DIR", runtime},
        {"SPEECHD_ADDRESS", "unix_socket:" + runtime + "/speech-dispatcher/speechd.sock"},
        // Settings, caches and the speech server's log in the test's folder, never the user's.
        {"HOME", (folder_ / "home").string()},
        {"XDG_CONFIG_HOME", (folder_ / "config").string()},
        {"XDG_DATA_HOME", (folder_ / "data").string()},
        {"XDG_CACHE_HOME", (folder_ / "cache").string()},
        {"GSETTINGS_BACKEND", "memory"},
        // Russian, from a locale the build made: the machine need not have one.
        {"LOCPATH", LUMORA_TEST_LOCALES},
        {"LANG", "ru_RU.UTF-8"},
        {"LC_ALL", "ru_RU.UTF-8"},
        {"LANGUAGE", "ru"},
    };
    options.output = (folder_ / "orca.out").string();
    // Orca refuses to start beside another Orca of the same user, and its --replace would end
    // that one, a player's own screen reader included: in a process namespace of its own it
    // sees no other, and everything it starts (the speech server) ends with it.
    orca_ = std::make_unique<ChildProcess>(
        inOwnProcessNamespace({LUMORA_ORCA, "--debug-file=" + debugTerminal}), options);

    // Its greeting, once it listens to the desktop: in Russian, or the locale did not take.
    const bool greeted = waitUntil(
        [this] {
            for (const std::string& line : spoken())
                if (line.rfind("Чтение с экрана", 0) == 0)
                    return true;
            return !orca_->running();
        },
        std::chrono::seconds(120));
    if (!greeted || !orca_->running()) {
        orca_.reset();
        stopping_ = true;
        listener_.join();
        throw std::runtime_error("Orca did not start speaking Russian (see " +
                                 (folder_ / "orca.out").string() + ")");
    }
}

ScreenReader::~ScreenReader()
{
    orca_.reset();
    stopping_ = true;
    listener_.join();
    ::close(terminalSlave_);
    ::close(terminal_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void ScreenReader::listen()
{
    // Kept beside the test's other files while it runs, for a look when it fails.
    std::ofstream copy(folder_ / "orca-debug.txt", std::ios::binary);
    std::string line;
    while (!stopping_) {
        pollfd ready{terminal_, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char chunk[4096];
        const ssize_t got = ::read(terminal_, chunk, sizeof chunk);
        if (got <= 0)
            continue;
        copy.write(chunk, got);
        for (ssize_t i = 0; i < got; ++i) {
            if (chunk[i] != '\n') {
                line += chunk[i];
                continue;
            }
            if (std::optional<std::string> text = utteranceIn(line)) {
                const std::lock_guard<std::mutex> lock(heardMutex_);
                heard_.push_back(*text);
            }
            line.clear();
        }
    }
}

const std::vector<std::string>& ScreenReader::spoken()
{
    const std::lock_guard<std::mutex> lock(heardMutex_);
    spoken_.insert(spoken_.end(), heard_.begin() + static_cast<std::ptrdiff_t>(spoken_.size()),
                   heard_.end());
    return spoken_;
}

std::optional<std::size_t> ScreenReader::waitToHear(const std::string& text, std::size_t from)
{
    return waitToHear([&](const std::string& line) { return line.find(text) != std::string::npos; },
                      from);
}

std::optional<std::size_t>
ScreenReader::waitToHear(const std::function<bool(const std::string&)>& heard, std::size_t from)
{
    std::optional<std::size_t> found;
    waitUntil([&] {
        const std::vector<std::string>& lines = spoken();
        for (std::size_t index = from; index < lines.size(); ++index)
            if (heard(lines[index])) {
                found = index;
                return true;
            }
        return false;
    });
    return found;
}

} // namespace lumora::window
