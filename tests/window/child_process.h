// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program the test starts and always ends: killed and reaped when the handle goes, and killed
// by the kernel if the test itself dies first (a ctest timeout), so no process outlives a test.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lumora::window {

class ChildProcess {
public:
    struct Options {
        std::string folder;                        // current folder of the child; empty: ours
        std::map<std::string, std::string> env;    // added to (or replacing in) our environment;
                                                   // an empty value removes the variable
        std::vector<int> keepOpen;                 // descriptors the child inherits
        std::string output;                        // file for stdout and stderr; empty: /dev/null
        bool asPlayer = false; // run as the user nobody when the tests run as root
    };

    ChildProcess(const std::vector<std::string>& command, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // True while the child has not exited (reaps it when it has).
    bool running();
    // The exit status once it has ended (waitpid's status), or -1 while it runs.
    int status() const { return status_; }
    // SIGTERM, a short grace, then SIGKILL, to the child and whatever it started; always reaps
    // the child, and those it started too when they were left to this process (a subreaper).
    void stop();

private:
    pid_t pid_ = -1;
    pid_t group_ = -1; // the child leads a process group of its own
    int status_ = -1;
};

// The first line a program writes to `fd`, the reading end of a pipe whose writing end it
// holds, once it is ready (Xvfb its display number, a bus its address). Throws when no line comes
// within the bound or the program ends first; closes `fd` either way.
std::string readReadyLine(int fd, const std::string& program);

// A fresh folder of the test's own under the system's temporary folder, for a program's files.
std::filesystem::path makeTemporaryFolder();

// `command` run in a process namespace of its own: whatever it starts ends when it ends, even
// when it is killed outright, and it sees no process of the machine but its own.
std::vector<std::string> inOwnProcessNamespace(const std::vector<std::string>& command);

// For a failed test: prints what the program wrote to `log` and how its windows stood at the end.
void reportProgramEnd(const std::filesystem::path& log, const std::string& windows);

} // namespace lumora::window
