// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: the usage and the version are answered, Qt's own options are let through
// with their values, and anything else is refused with a message and status 1.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumora {
namespace {

struct Case {
    std::vector<const char*> arguments; // after the program's name
    bool play;
    int exitStatus;
    const char* output;  // the first line written to standard output, "" for none
    const char* refusal; // the first line written to standard error, "" for none
};

CommandLineAnswer read(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "lumora");
    return readCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, answersPlaysOrRefuses)
{
    const Case& expected = GetParam();
    const CommandLineAnswer answer = read(expected.arguments);
    EXPECT_EQ(answer.play, expected.play);
    EXPECT_EQ(answer.exitStatus, expected.exitStatus);
    EXPECT_EQ(firstLine(answer.standardOutput), expected.output);
    EXPECT_EQ(firstLine(answer.standardError), expected.refusal);
    if (!answer.standardError.empty())
        EXPECT_EQ(answer.standardError.substr(answer.standardError.find('\n') + 1),
                  "Try 'lumora --help' for more information.\n");
}

INSTANTIATE_TEST_SUITE_P(
    , CommandLine,
    ::testing::Values(
        Case{{}, true, 0, "", ""},
        Case{{"--help"}, false, 0, "Usage: lumora [options]", ""},
        Case{{"-h"}, false, 0, "Usage: lumora [options]", ""},
        Case{{"--version"}, false, 0, "lumora " LUMORA_VERSION, ""},
        Case{{"-v", "--help"}, false, 0, "lumora " LUMORA_VERSION, ""},
        // Qt's options, as a player, a session manager or a packager passes them.
        Case{{"-platform", "offscreen", "--display", ":1", "-style=fusion", "-reverse", "-session",
              "1a2b_3c", "-name", "lumora"},
             true, 0, "", ""},
        Case{{"-platform", "--help"}, true, 0, "", ""}, // the value of -platform, as Qt reads it
        Case{{"-qwindowtitle", "-h", "--style", "--version"}, true, 0, "", ""},
        // The rest of Qt 6.4's options: those without a value, and one taken after "=".
        Case{{"-testability", "-qdebug", "-qdevel", "-widgetcount", "-nograb", "-dograb",
              "--stylesheet=game.qss"},
             true, 0, "", ""},
        Case{{"--bogus"}, false, 1, "", "lumora: Unknown option 'bogus'."},
        Case{{"-x", "--help"}, false, 1, "", "lumora: Unknown option 'x'."},
        Case{{"--platform=xcb"}, false, 1, "", "lumora: Unexpected value after '--platform'."},
        Case{{"--help=all"}, false, 1, "", "lumora: Unexpected value after '--help'."},
        Case{{"-display"}, false, 1, "", "lumora: Missing value after '-display'."},
        Case{{"records.txt"}, false, 1, "", "lumora: Unexpected argument 'records.txt'."},
        Case{{"-"}, false, 1, "", "lumora: Unexpected argument '-'."},
        Case{{"--", "--help"}, false, 1, "", "lumora: Unexpected argument '--help'."}));

// Qt's window system as the command line asks for it, the last one given, as Qt takes it: the
// line said when it cannot be started names it.
TEST(CommandLineWindowSystem, isThePlatformAndTheDisplayLastAskedFor)
{
    const CommandLineAnswer answer =
        read({"-platform", "xcb", "--display", ":2", "-platform", "vnc:size=320x200"});
    EXPECT_EQ(answer.platform, "vnc:size=320x200");
    EXPECT_EQ(answer.display, ":2");
    EXPECT_EQ(read({"-title", "-platform"}).platform, "");
}

} // namespace
} // namespace lumora
