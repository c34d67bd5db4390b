// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play folder's guard: the first copy in a folder hears the later ones, whatever path they
// took to it, with what their launchers gave them; other folders and other users' copies do not
// count.
#include "desktop/single_copy.h"
#include "logic/in_child.h"
#include "support/play_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ostream>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lumora::desktop {

void PrintTo(const Handover& handover, std::ostream* out)
{
    *out << "{startup id \"" << handover.startupId << "\", token \"" << handover.activationToken
         << "\"}";
}

namespace {

using lumora::testing::PlayFolder;
using Outcome = SingleCopy::Outcome;
using namespace std::string_literals;

// Every request waiting at the first copy, with the handover each one sent: a later copy has
// written and closed its end before it ended, so all of it is there.
std::vector<Handover> takeAll(SingleCopy& first)
{
    std::vector<Handover> taken;
    for (int socket; (socket = first.takeRequest()) >= 0;) {
        std::string received;
        EXPECT_TRUE(readHandover(socket, received));
        close(socket);
        taken.push_back(decodeHandover(received));
    }
    return taken;
}

TEST(SingleCopy, theFirstCopyOfAFolderHearsEveryLaterStartThereAndOnlyThereWithItsHandover)
{
    const PlayFolder one(PlayFolder::Start::Empty);
    const PlayFolder two(PlayFolder::Start::Empty);
    const std::filesystem::path otherPath = two.root() / "way-to-one";
    std::filesystem::create_directory_symlink(one.root(), otherPath);

    {
        SingleCopy first(one.root().string());
        ASSERT_EQ(first.outcome(), Outcome::First);
        EXPECT_EQ(takeAll(first), std::vector<Handover>{}) << "a request before anyone asked";

        EXPECT_EQ(SingleCopy(two.root().string(), {"elsewhere_TIME1", ""}).outcome(),
                  Outcome::First);
        EXPECT_EQ(takeAll(first), std::vector<Handover>{}) << "a copy in another folder asked";

        const Handover fromX11{"launcher-1_TIME42", ""};
        const Handover fromWayland{"", "token-1"};
        EXPECT_EQ(SingleCopy(one.root().string(), fromX11).outcome(), Outcome::HandedOver);
        EXPECT_EQ(SingleCopy(otherPath.string(), fromWayland).outcome(), Outcome::HandedOver);
        EXPECT_EQ(SingleCopy(one.root().string()).outcome(), Outcome::HandedOver);
        EXPECT_EQ(takeAll(first), (std::vector<Handover>{fromX11, fromWayland, {}}));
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
    const lumora::testing::Nobody user = lumora::testing::nobody();
    const pid_t child = fork();
    if (child == 0) {
        if (!lumora::testing::becomeNobody(user))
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
        EXPECT_EQ(first.takeRequest(), -1) << "another user's request was taken";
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

// What a later copy sends is read back as it was given; what could not travel as one line of
// its own, or is longer than any launcher makes, stays behind.
TEST(Handover, travelsAsLinesOfItsKnownNamesAndLeavesOutWhatIsNoLine)
{
    const std::string longest(1024, 'x');
    const struct {
        Handover given;
        Handover received;
    } cases[] = {
        {{"gnome-shell/Lumora/1-host_TIME123", "t"}, {"gnome-shell/Lumora/1-host_TIME123", "t"}},
        {{"id with blanks \"and\" = signs", ""}, {"id with blanks \"and\" = signs", ""}},
        {{"", longest}, {"", longest}},
        {{"two\nlines", "zero\0byte"s}, {}},
        {{longest + "x", "ok"}, {"", "ok"}},
    };
    for (const auto& [given, received] : cases) {
        SCOPED_TRACE(given.startupId);
        EXPECT_EQ(decodeHandover(encodeHandover(given)), received);
    }
    EXPECT_EQ(encodeHandover({}), "");
}

// The running copy takes only the lines it knows, each whole.
TEST(Handover, theRunningCopyTakesOnlyWholeLinesOfTheNamesItKnows)
{
    const std::pair<std::string, Handover> cases[] = {
        {"XDG_ACTIVATION_TOKEN=t\nDESKTOP_STARTUP_ID=s\n", {"s", "t"}},
        {"DESKTOP_STARTUP_ID=first\nDESKTOP_STARTUP_ID=last\n", {"last", ""}},
        {"PATH=/bin\nLD_PRELOAD=x.so\n", {}},
        {"DESKTOP_STARTUP_ID=cut short", {}},
        {"DESKTOP_STARTUP_ID=\nXDG_ACTIVATION_TOKEN\n=t\n", {}},
        {"", {}},
    };
    for (const auto& [message, handover] : cases) {
        SCOPED_TRACE(message);
        EXPECT_EQ(decodeHandover(message), handover);
    }
}

// The running copy reads without waiting: a copy that has not finished writing leaves it more to
// read later, and one that writes on and on is cut off.
TEST(Handover, isReadAsItArrivesAndEndsWithTheWriterOrItsSize)
{
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends), 0);
    std::string received;
    EXPECT_FALSE(readHandover(ends[0], received));
    ASSERT_EQ(write(ends[1], "DESKTOP_STARTUP_ID=", 19), 19);
    EXPECT_FALSE(readHandover(ends[0], received));
    ASSERT_EQ(write(ends[1], "id\n", 3), 3);
    close(ends[1]);
    EXPECT_TRUE(readHandover(ends[0], received));
    EXPECT_EQ(decodeHandover(received), (Handover{"id", ""}));
    close(ends[0]);

    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends), 0);
    const std::string flood(8192, 'x');
    ASSERT_EQ(write(ends[1], flood.data(), flood.size()), static_cast<ssize_t>(flood.size()));
    received.clear();
    EXPECT_TRUE(readHandover(ends[0], received)) << "a writer that never stops was read on";
    close(ends[0]);
    close(ends[1]);
}

} // namespace
} // namespace lumora::desktop
