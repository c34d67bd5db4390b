// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: the usage, the version, and Qt's own options let through.
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

namespace lumora {

namespace {

// In the manner of Qt's command-line parser, whose texts a Qt program's player knows.
const char* const usage = "Usage: lumora [options]\n"
                          "A memory card game: find the pairs of matching pictures.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     Displays help on commandline options.\n"
                          "  -v, --version  Displays version information.\n";

// The options that Qt 6.4 takes out of the command line itself, with one dash or two, and
// whether the next argument is their value; some also take it after "=". QCoreApplication takes
// -qmljsdebugger; QGuiApplication -platform, -platformpluginpath, -platformtheme, -plugin,
// -qwindowgeometry, -qwindowicon, -qwindowtitle, -reverse, -session, -style, -testability, and
// where X11 is the platform -geometry, -icon, -title; QApplication -stylesheet, -widgetcount and
// the obsolete -qdebug, -qdevel; the X11 platform -display, -name, -visual, -nograb, -dograb.
// (The Wayland platform and the others Debian ships take theirs after -platform's name.) The
// X11 names are read so on every platform: the reading must not hang on the environment.
struct QtOption {
    std::string_view name;
    bool takesValue;
    bool takesValueAfterEquals = false;
};
constexpr std::array qtOptions = {
    QtOption{"platform", true},        QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},   QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true}, QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},    QtOption{"session", true},
    QtOption{"display", true},         QtOption{"geometry", true},
    QtOption{"title", true},           QtOption{"icon", true},
    QtOption{"name", true},            QtOption{"visual", true},
    QtOption{"style", true, true},     QtOption{"stylesheet", true, true},
    QtOption{"qmljsdebugger", true, true},
    QtOption{"reverse", false},        QtOption{"widgetcount", false},
    QtOption{"nograb", false},         QtOption{"dograb", false},
    QtOption{"testability", false},    QtOption{"qdebug", false},
    QtOption{"qdevel", false},
};

std::optional<QtOption> qtOption(std::string_view name)
{
    const auto found = std::find_if(qtOptions.begin(), qtOptions.end(),
                                    [name](const QtOption& option) { return option.name == name; });
    return found == qtOptions.end() ? std::nullopt : std::optional<QtOption>(*found);
}

CommandLineAnswer answer(std::string standardOutput)
{
    return {.play = false, .exitStatus = 0, .standardOutput = std::move(standardOutput),
            .standardError = {}, .platform = {}, .display = {}};
}

CommandLineAnswer refusal(const std::string& message)
{
    return {.play = false, .exitStatus = 1, .standardOutput = {},
            .standardError = "lumora: " + message + "\nTry 'lumora --help' for more information.\n",
            .platform = {}, .display = {}};
}

} // namespace

CommandLineAnswer readCommandLine(int argc, const char* const* argv)
{
    CommandLineAnswer playing;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (optionsEnded || argument.size() < 2 || argument.front() != '-')
            return refusal("Unexpected argument '" + std::string(argument) + "'.");
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // One dash or two: Qt's own options are single-dash words, and Qt takes both.
        const std::size_t dashes = argument.starts_with("--") ? 2 : 1;
        const std::size_t equals = argument.find('=');
        const bool hasValue = equals != std::string_view::npos;
        const std::string_view name = argument.substr(dashes, hasValue ? equals - dashes : equals);
        const std::string optionAsTyped(argument.substr(0, dashes + name.size()));
        if (name == "h" || name == "help" || name == "v" || name == "version") {
            if (hasValue)
                return refusal("Unexpected value after '" + optionAsTyped + "'.");
            if (name.front() == 'h')
                help = true;
            else
                version = true;
            continue;
        }
        const std::optional<QtOption> option = qtOption(name);
        if (!option)
            return refusal("Unknown option '" + std::string(name) + "'.");
        if (hasValue) {
            if (!option->takesValueAfterEquals)
                return refusal("Unexpected value after '" + optionAsTyped + "'.");
        } else if (option->takesValue) {
            if (++at == argc)
                return refusal("Missing value after '" + optionAsTyped + "'.");
            if (name == "platform")
                playing.platform = argv[at];
            else if (name == "display")
                playing.display = argv[at];
        }
    }
    if (version)
        return answer("lumora " LUMORA_VERSION "\n");
    if (help)
        return answer(usage);
    return playing;
}

int giveAnswer(const CommandLineAnswer& answer, std::FILE* output, std::FILE* error)
{
    // The buffer may take the text and fail only when it is flushed.
    const auto written = [](std::FILE* stream, const std::string& text) {
        return text.empty() ||
               (std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0);
    };
    if (!written(output, answer.standardOutput)) {
        std::fprintf(error, "lumora: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return written(error, answer.standardError) ? answer.exitStatus : 1;
}

} // namespace lumora
