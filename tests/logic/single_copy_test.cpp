// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play folder's guard: the first copy in a folder hears the later ones, whatever path they
// took to it, with what their launchers gave them; other folders do not count, and another user
// can neither stop, nor unguard, nor reach it.
#include "desktop/single_copy.h"
#include "support/play_folder.h"
#include "support/unix_socket.h"
#include "support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace lumora::desktop {

void PrintTo(const Handover& handover, std::ostream* out)
{
    *out << "{startup id \"" << handover.startupId << "\", token \"" << handover.activationToken
         << "\"}";
}

void PrintTo(SingleCopy::Outcome outcome, std::ostream* out)
{
    constexpr const char* names[] = {"First", "HandedOver", "Unanswered", "Unguarded"};
    *out << names[static_cast<int>(outcome)];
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

// The player's own runtime and cache folders, fresh for a test: the runtime folder the player's
// alone, the way to the cache folder open to every user's reading, as in a home.
class PlayersFolders {
public:
    PlayersFolders()
    {
        using std::filesystem::perms;
        const perms readable = perms::owner_all | perms::group_read | perms::group_exec |
                               perms::others_read | perms::others_exec;
        std::filesystem::permissions(base_.root(), readable);
        std::filesystem::create_directory(runtime());
        std::filesystem::permissions(runtime(), perms::owner_all);
        std::filesystem::create_directory(cache());
        std::filesystem::permissions(cache(), readable);
    }
    std::filesystem::path runtime() const { return base_.root() / "runtime"; }
    std::filesystem::path cache() const { return base_.root() / "cache"; }
    GuardFolders where() const { return {runtime().string(), cache().string()}; }

private:
    PlayFolder base_{PlayFolder::Start::Empty};
};

TEST(SingleCopy, theFirstCopyOfAFolderHearsEveryLaterStartThereAndOnlyThereWithItsHandover)
{
    const PlayersFolders players;
    const GuardFolders where = players.where();
    const PlayFolder one(PlayFolder::Start::Empty);
    const PlayFolder two(PlayFolder::Start::Empty);
    const std::filesystem::path otherPath = two.root() / "way-to-one";
    std::filesystem::create_directory_symlink(one.root(), otherPath);

    std::string socket;
    {
        SingleCopy first(one.root().string(), {}, where);
        ASSERT_EQ(first.outcome(), Outcome::First);
        EXPECT_EQ(first.warnings(), std::vector<std::string>{});
        socket = first.socketPath();
        EXPECT_EQ(std::filesystem::path(socket).parent_path(), players.runtime() / "lumora");
        EXPECT_EQ(takeAll(first), std::vector<Handover>{}) << "a request before anyone asked";

        EXPECT_EQ(SingleCopy(two.root().string(), {"elsewhere_TIME1", ""}, where).outcome(),
                  Outcome::First);
        EXPECT_EQ(takeAll(first), std::vector<Handover>{}) << "a copy in another folder asked";

        const Handover fromX11{"launcher-1_TIME42", ""};
        const Handover fromWayland{"", "token-1"};
        EXPECT_EQ(SingleCopy(one.root().string(), fromX11, where).outcome(), Outcome::HandedOver);
        EXPECT_EQ(SingleCopy(otherPath.string(), fromWayland, where).outcome(),
                  Outcome::HandedOver);
        EXPECT_EQ(SingleCopy(one.root().string(), {}, where).outcome(), Outcome::HandedOver);
        EXPECT_EQ(takeAll(first), (std::vector<Handover>{fromX11, fromWayland, {}}));
    }
    // Gone with its copy: the next start is the first again.
    EXPECT_FALSE(std::filesystem::exists(socket)) << "the socket was left behind";
    EXPECT_EQ(SingleCopy(one.root().string(), {}, where).outcome(), Outcome::First);
}

// Two starts at the same moment: the one that took the lock listens a moment later, and the other
// waits for it rather than playing beside it. A copy that holds the lock and never answers (a
// copy stopped before it listened) plays there all the same: the start ends, and no second game
// saves over its records. A socket left by a copy that died stops nobody.
TEST(SingleCopy, aStartWaitsForTheHolderOfTheLockAndNeverPlaysBesideIt)
{
    const PlayersFolders players;
    const PlayFolder folder(PlayFolder::Start::Empty);
    std::string lockPath;
    std::string socketPath;
    {
        const SingleCopy probe(folder.root().string(), {}, players.where());
        ASSERT_EQ(probe.outcome(), Outcome::First);
        lockPath = probe.lockPath();
        socketPath = probe.socketPath();
    }
    const int lock = open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    int listening = -1;
    std::thread listener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        listening = lumora::testing::listenAt(socketPath);
    });
    EXPECT_EQ(SingleCopy(folder.root().string(), {"late_TIME9", ""}, players.where()).outcome(),
              Outcome::HandedOver);
    listener.join();
    const int asked = accept(listening, nullptr, nullptr);
    std::string received;
    while (!readHandover(asked, received)) {
    }
    EXPECT_EQ(decodeHandover(received), (Handover{"late_TIME9", ""}));
    close(asked);
    close(listening); // its socket file stays, as a killed copy's does

    EXPECT_EQ(SingleCopy(folder.root().string(), {}, players.where()).outcome(),
              Outcome::Unanswered);
    close(lock);
    EXPECT_EQ(SingleCopy(folder.root().string(), {}, players.where()).outcome(), Outcome::First);
}

// The player's own copy, stopped (SIGSTOP, a debugger, a frozen desktop): a later start hands
// over and ends, and the stopped copy hears it once it goes on.
TEST(SingleCopy, aStoppedCopyIsHandedTheLaterStartWhenItGoesOn)
{
    const PlayersFolders players;
    const PlayFolder folder(PlayFolder::Start::Empty);
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t running = fork();
    if (running == 0) {
        SingleCopy first(folder.root().string(), {}, players.where());
        const char ready = first.outcome() == Outcome::First ? 'y' : 'n';
        std::ignore = write(channel[1], &ready, 1);
        raise(SIGSTOP);
        const std::vector<Handover> heard = takeAll(first);
        const std::string told = heard.size() == 1 ? heard.front().startupId : "?";
        std::ignore = write(channel[1], told.data(), told.size());
        _exit(0);
    }
    close(channel[1]);
    struct Reaped { // however the test ends, no stopped child is left behind
        pid_t child;
        ~Reaped()
        {
            if (child <= 0)
                return;
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    } reaped{running};
    char ready = 0;
    ASSERT_EQ(read(channel[0], &ready, 1), 1);
    ASSERT_EQ(ready, 'y');
    int status = 0;
    ASSERT_EQ(waitpid(running, &status, WUNTRACED), running);
    ASSERT_TRUE(WIFSTOPPED(status));

    EXPECT_EQ(SingleCopy(folder.root().string(), {"while_stopped_TIME5", ""}, players.where())
                  .outcome(),
              Outcome::HandedOver);
    kill(running, SIGCONT);
    std::string told;
    char buffer[64];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    waitpid(running, nullptr, 0);
    reaped.child = -1;
    EXPECT_EQ(told, "while_stopped_TIME5");
}

// A process of the user nobody, the hostile local user: it runs `hold` (which returns what it
// wants told, "" when it failed) and then holds what it took until the test ends.
class HostileUser {
public:
    explicit HostileUser(const std::function<std::string()>& hold)
    {
        const lumora::testing::Nobody user = lumora::testing::nobody();
        int channel[2];
        if (pipe(channel) != 0)
            throw std::runtime_error("no pipe");
        child_ = fork();
        if (child_ == 0) {
            close(channel[0]);
            const std::string told = lumora::testing::becomeNobody(user) ? hold() : "";
            std::ignore = write(channel[1], told.data(), told.size());
            close(channel[1]);
            pause();
            _exit(0);
        }
        close(channel[1]);
        char buffer[512];
        for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
            told_.append(buffer, static_cast<std::size_t>(got));
        close(channel[0]);
    }
    ~HostileUser()
    {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    HostileUser(const HostileUser&) = delete;
    HostileUser& operator=(const HostileUser&) = delete;

    const std::string& told() const { return told_; }

private:
    pid_t child_ = -1;
    std::string told_;
};

// Runs `job` in a child process as nobody and returns its exit code.
int asNobody(const std::function<int()>& job)
{
    const lumora::testing::Nobody user = lumora::testing::nobody();
    const pid_t child = fork();
    if (child == 0)
        _exit(lumora::testing::becomeNobody(user) ? job() : 100);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether the user nobody can open the guard's folder, connect to its socket or open its lock.
bool reachableByNobody(const SingleCopy& guard)
{
    const std::string folder = std::filesystem::path(guard.socketPath()).parent_path().string();
    const std::string& socket = guard.socketPath();
    const std::string& lock = guard.lockPath();
    return asNobody([&] {
               const bool reached = open(folder.c_str(), O_RDONLY | O_DIRECTORY) >= 0 ||
                                    lumora::testing::connectTo(socket) >= 0 ||
                                    open(lock.c_str(), O_RDONLY) >= 0;
               return reached ? 1 : 0;
           }) != 0;
}

// An abstract socket's name: a zero byte, then `text`.
sockaddr_un abstractName(const std::string& text, socklen_t& length)
{
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    text.copy(name.sun_path + 1, sizeof name.sun_path - 2);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + text.size());
    return name;
}

// The guard used to be an abstract socket that every user could see in /proc/net/unix and
// name from the folder's stat: "lumora-<uid>-<device>-<inode>". Another user who takes that name
// (bound only, listening, or listening with a queue of none that it has filled) neither ends,
// nor unguards, nor holds up the player's start.
TEST(SingleCopy, anotherUserHoldingTheNameTheGuardHadNeitherEndsNorUnguardsAStart)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    const PlayersFolders players;
    const PlayFolder folder(PlayFolder::Start::Empty);
    struct stat status {};
    ASSERT_EQ(stat(folder.root().c_str(), &status), 0);
    char text[80];
    std::snprintf(text, sizeof text, "lumora-%u-%llx-%llx", getuid(),
                  static_cast<unsigned long long>(status.st_dev),
                  static_cast<unsigned long long>(status.st_ino));
    socklen_t length = 0;
    const sockaddr_un abstract = abstractName(text, length);
    const auto* name = reinterpret_cast<const sockaddr*>(&abstract);

    enum class Hold { Bound, Listening, Full };
    for (const Hold hold : {Hold::Bound, Hold::Listening, Hold::Full}) {
        SCOPED_TRACE(static_cast<int>(hold));
        const HostileUser other([&]() -> std::string {
            const int taken = socket(AF_UNIX, SOCK_STREAM, 0);
            if (bind(taken, name, length) != 0)
                return "";
            if (hold != Hold::Bound && listen(taken, 0) != 0)
                return "";
            for (int filled = 0; hold == Hold::Full && filled < 100; ++filled) {
                const int filler = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
                if (connect(filler, name, length) != 0)
                    return errno == EAGAIN ? "full" : "";
            }
            return hold == Hold::Full ? "" : "held";
        });
        ASSERT_NE(other.told(), "") << "the other user could not take the name";

        SingleCopy first(folder.root().string(), {}, players.where());
        EXPECT_EQ(first.outcome(), Outcome::First);
        EXPECT_EQ(SingleCopy(folder.root().string(), {"second_TIME3", ""}, players.where())
                      .outcome(),
                  Outcome::HandedOver);
        EXPECT_EQ(takeAll(first), (std::vector<Handover>{{"second_TIME3", ""}}));
    }
}

// A fresh folder in the temporary folder, its maker's alone.
std::string temporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-guard-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : "";
}

// A runtime folder that is not the player's alone (another user's, or open to every user) is
// passed over for the cache folder, whatever another user put in it: the guard's lock held and
// a socket listening at the guard's names. In the cache folder nobody else can reach the guard;
// and a cache folder that another user may write to is not used either.
TEST(SingleCopy, noFolderThatAnotherUserCanWriteHoldsTheGuard)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    const PlayersFolders players;
    const PlayFolder folder(PlayFolder::Start::Empty);
    std::string names; // the guard's lock and socket, without their ending
    {
        const SingleCopy probe(folder.root().string(), {}, players.where());
        names = std::filesystem::path(probe.lockPath()).stem().string();
    }
    // Another user's guard folder in `base`: the lock held, the socket listening.
    const auto plant = [&names](const std::string& base) -> std::string {
        const std::string guard = base + "/lumora";
        if (mkdir(guard.c_str(), 0700) != 0)
            return "";
        const int lock = open((guard + "/" + names + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
        return flock(lock, LOCK_EX) == 0 &&
                       lumora::testing::listenAt(guard + "/" + names + ".socket") >= 0
                   ? base
                   : "";
    };
    const HostileUser owner([&] {
        const std::string own = temporaryFolder();
        return own.empty() ? "" : plant(own);
    });
    const std::string openToAll = temporaryFolder();
    std::filesystem::permissions(openToAll, std::filesystem::perms::all);
    const HostileUser intruder([&] { return plant(openToAll); });
    ASSERT_NE(owner.told(), "");
    ASSERT_NE(intruder.told(), "");

    const struct {
        std::string runtime;
        const char* why;
    } runtimes[] = {
        {owner.told(), "belongs to another user"},
        {openToAll, "is open to other users"},
        {"run/user/0", "is not an absolute path"},
        {(players.runtime() / "missing").string(), "cannot be opened"},
    };
    for (const auto& [runtime, why] : runtimes) {
        SCOPED_TRACE(runtime);
        const GuardFolders where{runtime, players.cache().string()};
        SingleCopy first(folder.root().string(), {}, where);
        EXPECT_EQ(first.outcome(), Outcome::First);
        EXPECT_EQ(std::filesystem::path(first.socketPath()).parent_path(),
                  players.cache() / "lumora");
        ASSERT_EQ(first.warnings().size(), 1u);
        const std::string& warning = first.warnings().front();
        EXPECT_NE(warning.find(why), std::string::npos) << warning;
        EXPECT_EQ(SingleCopy(folder.root().string(), {"next_TIME8", ""}, where).outcome(),
                  Outcome::HandedOver);
        EXPECT_EQ(takeAll(first), (std::vector<Handover>{{"next_TIME8", ""}}));

        EXPECT_FALSE(reachableByNobody(first)) << "another user reached the guard";
    }

    // The intruder's folder as the cache folder too: no guard rather than another user's.
    const SingleCopy unguarded(folder.root().string(), {}, {owner.told(), openToAll});
    EXPECT_EQ(unguarded.outcome(), Outcome::Unguarded);
    EXPECT_EQ(unguarded.warnings().size(), 2u);
    std::filesystem::remove_all(owner.told());
    std::filesystem::remove_all(openToAll);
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
