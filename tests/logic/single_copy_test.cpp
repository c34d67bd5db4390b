// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play folder's guard: the first copy in a folder hears the later ones, whatever path they
// took to it; other folders and other users' copies do not count.
#include "app/single_copy.h"
#include "logic/in_child.h"
#include "support/play_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lumora {
namespace {

using testing::PlayFolder;
using Outcome = SingleCopy::Outcome;

TEST(SingleCopy, theFirstCopyOfAFolderHearsEveryLaterStartThereAndOnlyThere)
{
    const PlayFolder one(PlayFolder::Start::Empty);
    const PlayFolder two(PlayFolder::Start::Empty);
    const std::filesystem::path otherPath = two.root() / "way-to-one";
    std::filesystem::create_directory_symlink(one.root(), otherPath);

    {
        SingleCopy first(one.root().string());
        ASSERT_EQ(first.outcome(), Outcome::First);
        EXPECT_FALSE(first.takeRequests()) << "a request before anyone asked";

        EXPECT_EQ(SingleCopy(two.root().string()).outcome(), Outcome::First);
        EXPECT_FALSE(first.takeRequests()) << "a copy in another folder asked";

        EXPECT_EQ(SingleCopy(one.root().string()).outcome(), Outcome::HandedOver);
        EXPECT_EQ(SingleCopy(otherPath.string()).outcome(), Outcome::HandedOver);
        EXPECT_TRUE(first.takeRequests());
        EXPECT_FALSE(first.takeRequests()) << "the requests were not all taken";
    }
    // Gone with its copy: the next start is the first again.
    EXPECT_EQ(SingleCopy(one.root().string()).outcome(), Outcome::First);
}

// The name this user's copy takes for a folder, as the kernel reports it.
sockaddr_un nameFor(const PlayFolder& folder, socklen_t& length)
{
    sockaddr_un name{};
    length = sizeof name;
    const SingleCopy probe(folder.root().string());
    EXPECT_EQ(probe.outcome(), SingleCopy::Outcome::First);
    EXPECT_EQ(getsockname(probe.requests(), reinterpret_cast<sockaddr*>(&name), &length), 0);
    return name;
}

// Two starts at the same moment: the one that took the name listens a moment later, and the
// other waits for it rather than playing beside it. A name taken by something that never
// listens stops nobody.
TEST(SingleCopy, aStartWaitsForACopyThatHasTakenTheNameButNotYetListens)
{
    const PlayFolder folder(PlayFolder::Start::Empty);
    socklen_t length = 0;
    const sockaddr_un name = nameFor(folder, length);

    const int taken = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(taken, reinterpret_cast<const sockaddr*>(&name), length), 0);
    std::thread listening([taken] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        listen(taken, 4);
    });
    EXPECT_EQ(SingleCopy(folder.root().string()).outcome(), Outcome::HandedOver);
    listening.join();
    close(taken);

    const int neverListens = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(neverListens, reinterpret_cast<const sockaddr*>(&name), length), 0);
    EXPECT_EQ(SingleCopy(folder.root().string()).outcome(), Outcome::Unguarded);
    close(neverListens);
}

// Runs `job` in a child process as the unprivileged user nobody; returns its pid.
template <typename Job>
pid_t asNobody(Job job)
{
    const testing::Nobody user = testing::nobody();
    const pid_t child = fork();
    if (child == 0) {
        if (!testing::becomeNobody(user))
            _exit(100);
        _exit(job());
    }
    return child;
}

int exitCode(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Abstract sockets have no file modes: any user may connect to the name, or take it first.
TEST(SingleCopy, anotherUsersCopyNeitherRaisesThisUsersGameNorStopsItsStart)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to run a copy as another user";
    const PlayFolder folder(PlayFolder::Start::Empty);
    socklen_t nameLength = 0;
    const sockaddr_un name = nameFor(folder, nameLength);
    {
        SingleCopy first(folder.root().string());
        ASSERT_EQ(first.outcome(), Outcome::First);

        const pid_t asking = asNobody([&] {
            const int s = socket(AF_UNIX, SOCK_STREAM, 0);
            return connect(s, reinterpret_cast<const sockaddr*>(&name), nameLength) == 0 ? 0 : 1;
        });
        ASSERT_EQ(exitCode(asking), 0) << "the other user could not connect";
        EXPECT_FALSE(first.takeRequests()) << "another user's request was taken";
    }

    // Another user holding this user's name for the folder does not stop this user's game.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holding = asNobody([&] {
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        if (bind(s, reinterpret_cast<const sockaddr*>(&name), nameLength) != 0 || listen(s, 4) != 0)
            return 1;
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1)
            return 1;
        pause();
        return 0;
    });
    char byte = 0;
    close(ready[1]);
    const bool held = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (held)
        EXPECT_EQ(SingleCopy(folder.root().string()).outcome(), Outcome::Unguarded);
    kill(holding, SIGKILL);
    waitpid(holding, nullptr, 0);
    ASSERT_TRUE(held) << "the other user could not take the name";
}

} // namespace
} // namespace lumora
