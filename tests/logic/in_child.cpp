// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Running a piece of a test in a child process.
#include "logic/in_child.h"

#include <cerrno>
#include <csignal>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumora::testing {

namespace {

// Forks, runs `becomePlayer` and then `subject` in the child, and carries the returned text back
// through a pipe. Whatever `subject` changes in memory stays in the child; only the string reaches
// the caller. Dropping privileges there leaves the parent's own user unchanged.
std::string runChild(const std::function<std::string()>& subject, unsigned boundSeconds,
                     const std::function<bool()>& becomePlayer)
{
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("no fork");
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(boundSeconds);
        std::string result;
        if (!becomePlayer())
            result = "<could not drop privileges>";
        else
            try {
                result = subject();
            } catch (const std::exception& error) {
                result = std::string("<uncaught: ") + error.what() + ">";
            }
        // A pipe may accept only part of a long text, so each pass continues from the first
        // unwritten byte.
        for (std::size_t written = 0; written < result.size();) {
            const ssize_t now = ::write(channel[1], result.data() + written, result.size() - written);
            if (now <= 0)
                break;
            written += static_cast<std::size_t>(now);
        }
        ::_exit(0); // no destructors, no test reports: the parent owns those
    }
    ::close(channel[1]);
    std::string result;
    char buffer[4096];
    // Reads until end of file, which comes once no process holds the write end; that is why the
    // parent closes its own copy first. Draining before `waitpid` matters too: a child with more
    // text than the pipe holds would otherwise block in `write` while the parent waited for it.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        result.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A death by signal replaces any text already received. SIGALRM comes from the child's
    // `alarm`, whose default action ends the process.
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM
                   ? "<still running after " + std::to_string(boundSeconds) + " s>"
                   : "<killed by signal " + std::to_string(WTERMSIG(status)) + ">";
    return result;
}

} // namespace

std::string runInChild(const std::function<std::string()>& subject, unsigned boundSeconds)
{
    return runChild(subject, boundSeconds, [] { return true; });
}

std::string runAsPlayer(const PlayFolder& folder, const std::function<std::string()>& subject)
{
    if (::geteuid() != 0)
        return runInChild(subject);
    // The hand-over must come before the fork's privilege drop, while this process is still root
    // and may change owners.
    const Nobody player = nobody();
    handOver(folder.root(), player); // the player owns the play folder
    return runChild(subject, 20, [&] { return becomeNobody(player); });
}

std::string runWithOwnMounts(const std::function<std::string()>& subject, unsigned boundSeconds)
{
    // `NoMountNamespace` returns through the pipe like an ordinary result, so callers compare the
    // text to detect it.
    return runInChild(
        [&] {
            // Mounts made below / stay in the namespace, even where / is shared (systemd).
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return std::string(NoMountNamespace);
            return subject();
        },
        boundSeconds);
}

bool mountOver(const std::filesystem::path& folder, const char* kind, const char* options)
{
    // These file systems have no backing device, so `kind` also fills the source argument.
    return ::mount(kind, folder.c_str(), kind, 0, options) == 0;
}

} // namespace lumora::testing
