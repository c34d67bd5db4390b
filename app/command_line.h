// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: the game takes no arguments but a request for its usage or its version,
// answered before anything else starts; the options that every Qt program takes (-platform,
// -display, -style, -session, ...) are let through to Qt.
#pragma once

#include <string>

namespace lumora {

struct CommandLineAnswer {
    bool play = true;   // start the game; otherwise print the texts and end with `exitStatus`
    int exitStatus = 0; // 0 for the usage and the version, 1 for an argument the game refuses
    std::string standardOutput;
    std::string standardError;
};

// Reads the arguments that follow the program's name (argv[1] .. argv[argc - 1]).
CommandLineAnswer readCommandLine(int argc, const char* const* argv);

} // namespace lumora
