// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: the game takes no arguments but a request for its usage or its version,
// answered before anything else starts; the options that every Qt program takes (-platform,
// -display, -style, -session, ...) are let through to Qt. This is the one reading of it: the
// launcher asks the program rather than reading the arguments itself.
#pragma once

#include <cstdio>
#include <string>

namespace lumora {

struct CommandLineAnswer {
    bool play = true;   // start the game; otherwise print the texts and end with `exitStatus`
    int exitStatus = 0; // 0 for the usage and the version, 1 for an argument the game refuses
    std::string standardOutput;
    std::string standardError;
    // What it asks of Qt's window system: the values of -platform and -display, the last one
    // given as Qt takes it; "" when not given.
    std::string platform;
    std::string display;
};

// Reads the arguments that follow the program's name (argv[1] .. argv[argc - 1]).
CommandLineAnswer readCommandLine(int argc, const char* const* argv);

// Writes an answer that does not play and returns the status to end with: its own, or 1 when a
// text could not be written whole, which is then said on `error` as "lumora: write error: ...".
int giveAnswer(const CommandLineAnswer& answer, std::FILE* output, std::FILE* error);

// The launcher's question. With this variable set the program only reads its command line: it
// answers the usage, the version or a refusal as always, and where it would play it ends at once
// with `wouldPlayStatus`, having touched nothing.
constexpr const char* onlyReadCommandLine = "LUMORA_ONLY_READ_COMMAND_LINE";
constexpr int wouldPlayStatus = 10; // the launcher (dist/lumora.in) waits for this number

} // namespace lumora
