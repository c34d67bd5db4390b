// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting and ending the programs a real-window test drives.
#include "child_process.h"

#include "support/unprivileged_user.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lumora::window {

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Options& options)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    std::optional<testing::Nobody> player;
    if (options.asPlayer && geteuid() == 0)
        player = testing::nobody();

    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ > 0) {
        // Set here too, so that a stop() right after the fork reaches the group: whichever side
        // comes first makes it, and the other's call fails harmlessly (EACCES once the child
        // has run its program, ESRCH once it has ended).
        setpgid(pid_, pid_);
        group_ = pid_;
        return;
    }

    // The child. Dies with the test, even when the test is killed without cleaning up; set
    // after the change of user, which clears it.
    if (player && !testing::becomeNobody(*player))
        _exit(125);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    setpgid(0, 0); // its own group: a terminal's Ctrl+C reaches the test, which ends it
    const int sink = open(options.output.empty() ? "/dev/null" : options.output.c_str(),
                          O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (sink >= 0) {
        dup2(sink, STDOUT_FILENO);
        dup2(sink, STDERR_FILENO);
    }
    const int nothing = open("/dev/null", O_RDONLY);
    if (nothing >= 0)
        dup2(nothing, STDIN_FILENO);
    for (int fd : options.keepOpen)
        fcntl(fd, F_SETFD, 0);
    for (const auto& [name, value] : options.env) {
        if (value.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
    if (!options.folder.empty() && chdir(options.folder.c_str()) != 0)
        _exit(126);
    execvp(argv[0], argv.data());
    _exit(127);
}

ChildProcess::~ChildProcess() { stop(); }

bool ChildProcess::running()
{
    if (pid_ < 0)
        return false;
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
        status_ = status;
        pid_ = -1;
        return false;
    }
    return true;
}

void ChildProcess::stop()
{
    if (running()) {
        kill(-group_, SIGTERM);
        for (int i = 0; i < 100 && running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (pid_ >= 0) {
        kill(-group_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = status;
        pid_ = -1;
    }
    // What it started and left behind goes too; such orphans are this process's to reap when
    // it adopts them, and none is waited for otherwise.
    if (group_ > 0 && kill(-group_, SIGKILL) == 0)
        while (waitpid(-group_, nullptr, 0) > 0) {
        }
    group_ = -1;
}

std::string readReadyLine(int fd, const std::string& program)
{
    std::string line;
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        const bool came = poll(&ready, 1, 30000) > 0;
        char c = 0;
        if (!came || ::read(fd, &c, 1) != 1) {
            ::close(fd);
            throw std::runtime_error(program + (came ? " ended before it started" : " did not start"));
        }
        if (c == '\n') {
            ::close(fd);
            return line;
        }
        line += c;
    }
}

std::filesystem::path makeTemporaryFolder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lumora-window-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

std::vector<std::string> inOwnProcessNamespace(const std::vector<std::string>& command)
{
    if (std::string(LUMORA_UNSHARE).empty())
        throw std::runtime_error("unshare is missing (util-linux)");
    std::vector<std::string> wrapped{LUMORA_UNSHARE};
    // A user may make a namespace inside one of its own, as itself.
    if (geteuid() != 0)
        wrapped.push_back("--map-current-user");
    for (const char* argument : {"--pid", "--fork", "--mount-proc", "--kill-child"})
        wrapped.push_back(argument);
    wrapped.insert(wrapped.end(), command.begin(), command.end());
    return wrapped;
}

void reportProgramEnd(const std::filesystem::path& log, const std::string& windows)
{
    std::ifstream file(log);
    const std::string output{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::cerr << "--- the program's output ---\n"
              << output << "\n--- its windows at the end ---\n"
              << windows;
}

} // namespace lumora::window
