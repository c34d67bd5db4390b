// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting Orca for a test and reading what it speaks.
#include "screen_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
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

// Orca's settings: its defaults, but for its notification history's "last notification" bound
// to Orca+n (it ships unbound), in the default profile.
void writeOrcaSettings(const std::filesystem::path& dataFolder)
{
    std::filesystem::create_directories(dataFolder / "orca");
    std::ofstream settings(dataFolder / "orca" / "user-settings.conf");
    settings << R"({"general": {"firstStart": false}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
   "keybindings": {"repeatLastNotificationMessageHandler": [["n", "365", "256", "1"]]}}}}
)";
}

// The text of an utterance recorded from `start` on: "text'{voice}" for a line of speech,
// "key ' {voice}" for a key's name; nothing while its end has not come (an utterance of several
// lines goes on in the next).
std::optional<std::string> utteranceText(const std::string& recorded)
{
    // The voice that follows is printed with quotes of its own: the text ends at the last quote
    // that the voice's description follows.
    for (std::size_t end = recorded.rfind('\''); end != std::string::npos;
         end = end == 0 ? std::string::npos : recorded.rfind('\'', end - 1)) {
        const std::string rest = recorded.substr(end + 1);
        if (rest.empty() || rest.front() == '{' || rest.rfind(" {", 0) == 0 ||
            rest.rfind(" voice=", 0) == 0) {
            std::string text = recorded.substr(0, end);
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            return text;
        }
    }
    return std::nullopt;
}

// The text Orca handed to the speech server, its speech markup taken out.
std::string withoutMarkup(const std::string& markup)
{
    std::string text;
    bool inTag = false;
    for (const char c : markup) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            text += c;
    }
    return text;
}

// Orca's debug output, line by line, as what it presented on each channel.
class DebugReader {
public:
    explicit DebugReader(std::function<void(ScreenReader::Channel, std::string)> record)
        : record_(std::move(record))
    {
    }

    void line(const std::string& line)
    {
        if (open_) {
            pending_ += '\n' + line;
            finish();
            return;
        }
        static const std::string speech = "SPEECH OUTPUT: '";
        static const std::string voice = "SPEECH DISPATCHER: Speaking '";
        static const std::string braille = "BRAILLE LINE:  '";
        if (const std::size_t at = line.find(speech); at != std::string::npos) {
            open_ = ScreenReader::Channel::Speech;
            pending_ = line.substr(at + speech.size());
            finish();
        } else if (const std::size_t spoken = line.find(voice); spoken != std::string::npos) {
            open_ = ScreenReader::Channel::Voice;
            pending_ = line.substr(spoken + voice.size());
            finish();
        } else if (const std::size_t shown = line.find(braille); shown != std::string::npos) {
            std::string text = line.substr(shown + braille.size());
            if (!text.empty() && text.back() == '\'')
                text.pop_back();
            record_(ScreenReader::Channel::Braille, text);
        }
    }

private:
    void finish()
    {
        if (*open_ == ScreenReader::Channel::Voice) {
            const std::size_t end = pending_.find("</speak>");
            if (end == std::string::npos)
                return;
            record_(*open_, withoutMarkup(pending_.substr(0, end)));
        } else {
            std::optional<std::string> text = utteranceText(pending_);
            if (!text)
                return;
            record_(*open_, std::move(*text));
        }
        open_.reset();
        pending_.clear();
    }

    std::function<void(ScreenReader::Channel, std::string)> record_;
    std::optional<ScreenReader::Channel> open_;
    std::string pending_;
};

} // namespace

ScreenReader::ScreenReader(const XServer& x, const AccessibilityBus& bus)
    : folder_(makeTemporaryFolder())
{
    if (std::string(LUMORA_ORCA).empty())
        throw std::runtime_error("orca is missing (tools/install-packages test)");
    writeSpeechSettings(folder_ / "config");
    writeOrcaSettings(folder_ / "data");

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
    // With LUMORA_ORCA_DEBUG naming a folder, Orca's debug output stays there, named after the
    // test: the record of what it said and brailled.
    if (const char* kept = std::getenv("LUMORA_ORCA_DEBUG")) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = test ? test->name() : "orca";
        std::error_code ignored;
        std::filesystem::copy_file(debugOutput(), std::filesystem::path(kept) / (name + ".txt"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
    ::close(terminalSlave_);
    ::close(terminal_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void ScreenReader::listen()
{
    // Kept beside the test's other files while it runs, for a look when it fails.
    std::ofstream copy(debugOutput(), std::ios::binary);
    DebugReader reader([this](Channel channel, std::string text) {
        const std::lock_guard<std::mutex> lock(heardMutex_);
        heard_[static_cast<std::size_t>(channel)].push_back(std::move(text));
    });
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
        copy.flush();
        for (ssize_t i = 0; i < got; ++i) {
            if (chunk[i] != '\n') {
                line += chunk[i];
                continue;
            }
            reader.line(line);
            line.clear();
        }
    }
}

const std::vector<std::string>& ScreenReader::heard(Channel channel)
{
    const std::lock_guard<std::mutex> lock(heardMutex_);
    const auto index = static_cast<std::size_t>(channel);
    std::vector<std::string>& copy = copies_[index];
    const std::vector<std::string>& all = heard_[index];
    copy.insert(copy.end(), all.begin() + static_cast<std::ptrdiff_t>(copy.size()), all.end());
    return copy;
}

std::optional<std::size_t> ScreenReader::waitToHear(const std::string& text, std::size_t from)
{
    return waitFor(Channel::Speech,
                   [&](const std::string& line) { return line.find(text) != std::string::npos; }, from);
}

std::optional<std::size_t>
ScreenReader::waitFor(Channel channel, const std::function<bool(const std::string&)>& accepts,
                      std::size_t from)
{
    std::optional<std::size_t> found;
    waitUntil([&] {
        const std::vector<std::string>& lines = heard(channel);
        for (std::size_t index = from; index < lines.size(); ++index)
            if (accepts(lines[index])) {
                found = index;
                return true;
            }
        return false;
    });
    return found;
}

} // namespace lumora::window
