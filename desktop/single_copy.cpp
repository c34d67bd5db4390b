// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play folder's guard: a lock file that the first copy holds and a socket it listens on, in
// a folder of the player's own.
#include "desktop/single_copy.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace lumora::desktop {

namespace {

constexpr const char* guardFolderName = "lumora";
constexpr mode_t othersAccess = S_IRWXG | S_IRWXO;
constexpr mode_t othersWrite = S_IWGRP | S_IWOTH;
// What the player loses where no guard could be set up.
constexpr const char* unguarded = "; a second start in this folder will open a second game";

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string lastError() { return std::strerror(errno); }

// Opens the folder at `path`, wherever the links on the way lead, and checks that the player owns
// it and that no other user has any of the `forbidden` access to it. Returns -1 and says why.
int openOwnFolder(const std::string& path, mode_t forbidden, std::string& why)
{
    if (path.empty() || path.front() != '/') {
        why = "is not an absolute path";
        return -1;
    }
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        why = "cannot be opened (" + lastError() + ")";
        return -1;
    }
    struct stat status {};
    if (fstat(folder, &status) != 0 || status.st_uid != geteuid())
        why = "belongs to another user";
    else if ((status.st_mode & forbidden) != 0)
        why = "is open to other users";
    else
        return folder;
    close(folder);
    return -1;
}

// The guard folder `lumora` inside `base` (the player's own), made if it is missing; never a
// link, owned by the player and closed to every other user.
int openGuardFolder(int base, std::string& why)
{
    if (mkdirat(base, guardFolderName, 0700) != 0 && errno != EEXIST) {
        why = "cannot hold the folder lumora (" + lastError() + ")";
        return -1;
    }
    const int folder =
        openat(base, guardFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        why = "holds a lumora that is no folder";
        return -1;
    }
    struct stat status {};
    if (fstat(folder, &status) == 0 && status.st_uid == geteuid() &&
        (status.st_mode & othersAccess) == 0)
        return folder;
    why = "holds a folder lumora that is not the player's alone";
    close(folder);
    return -1;
}

// The runtime folder must be the player's alone, as the XDG base directory rules promise;
// the cache folder is the player's and nobody else may write to it (so nobody can put another
// `lumora` in the place of the player's). Returns the guard folder's descriptor and path, or -1.
int findGuardFolder(const GuardFolders& where, std::string& path,
                    std::vector<std::string>& warnings)
{
    const auto inside = [&path](const std::string& base, int baseFolder, std::string& why) {
        const int folder = openGuardFolder(baseFolder, why);
        close(baseFolder);
        if (folder >= 0)
            path = base + "/" + guardFolderName;
        return folder;
    };
    std::string why;
    if (!where.runtime.empty()) {
        const int runtime = openOwnFolder(where.runtime, othersAccess, why);
        const int folder = runtime < 0 ? -1 : inside(where.runtime, runtime, why);
        if (folder >= 0)
            return folder;
        warnings.push_back("the runtime folder " + where.runtime + " " + why +
                           (where.cache.empty() ? ""
                                                : "; the single-copy guard is kept in the cache "
                                                  "folder"));
    }
    if (where.cache.empty()) {
        warnings.push_back(std::string("no home folder to keep the single-copy guard in") +
                           unguarded);
        return -1;
    }
    std::ignore = mkdir(where.cache.c_str(), 0700); // as the XDG base directory rules ask
    const int cache = openOwnFolder(where.cache, othersWrite, why);
    const int folder = cache < 0 ? -1 : inside(where.cache, cache, why);
    if (folder < 0)
        warnings.push_back("the cache folder " + where.cache + " " + why + unguarded);
    return folder;
}

int newSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// The socket's address through the guard folder's descriptor: "/proc/self/fd/<n>/" and a name
// of at most 40 characters, far inside the address's 108.
sockaddr_un addressOf(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

const sockaddr* generic(const sockaddr_un& address)
{
    return reinterpret_cast<const sockaddr*>(&address);
}

// Connecting is the request: the running copy learns who asked from the socket. The handover is
// one short write, which an empty socket buffer takes whole. False while nobody takes requests:
// the socket is not there yet or any more, or the copy is not taking them (EAGAIN: stopped or
// hung with its queue full).
bool ask(const sockaddr_un& address, const Handover& handover)
{
    const int asking = newSocket();
    if (asking < 0)
        return false;
    const bool connected = connect(asking, generic(address), sizeof address) == 0;
    const std::string message = encodeHandover(handover);
    if (connected && !message.empty())
        std::ignore = send(asking, message.data(), message.size(), MSG_NOSIGNAL);
    close(asking);
    return connected;
}

bool sameUser(int connected)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connected, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
}

} // namespace

GuardFolders GuardFolders::fromEnvironment()
{
    std::string cache = environment("XDG_CACHE_HOME");
    if (cache.empty() || cache.front() != '/') {
        const std::string home = environment("HOME");
        cache = home.empty() || home.front() != '/' ? "" : home + "/.cache";
    }
    return {environment("XDG_RUNTIME_DIR"), cache};
}

SingleCopy::SingleCopy(const std::string& folder, const Handover& handover,
                       const GuardFolders& where)
{
    struct stat played {};
    if (stat(folder.c_str(), &played) != 0) {
        warnings_.push_back("the play folder cannot be read (" + lastError() + ")");
        return;
    }
    std::string guardFolder;
    folder_ = findGuardFolder(where, guardFolder, warnings_);
    if (folder_ < 0)
        return;
    char name[64];
    std::snprintf(name, sizeof name, "%llx-%llx", static_cast<unsigned long long>(played.st_dev),
                  static_cast<unsigned long long>(played.st_ino));
    const std::string lockName = std::string(name) + ".lock";
    socketName_ = std::string(name) + ".socket";
    lockPath_ = guardFolder + "/" + lockName;
    socketPath_ = guardFolder + "/" + socketName_;
    // Every step goes through the folder checked above, never again through its path.
    address_ = "/proc/self/fd/" + std::to_string(folder_) + "/" + socketName_;

    lock_ = openat(folder_, lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_ < 0) {
        warnings_.push_back("the single-copy guard cannot be kept in " + guardFolder + " (" +
                            lastError() + ")" + unguarded);
        return;
    }
    // The copy that holds the lock plays here. It listens a moment after it took the lock, and
    // lets go of the lock only after it stopped listening: a copy that finds the lock taken asks
    // until it is answered or the lock is free, for a while. A copy holding the lock that long
    // without answering is stopped or hung, and still plays here.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (flock(lock_, LOCK_EX | LOCK_NB) == 0) {
            becomeFirst();
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            warnings_.push_back("the single-copy guard cannot lock " + lockPath_ + " (" +
                                lastError() + ")" + unguarded);
            return;
        }
        if (ask(addressOf(address_), handover)) {
            outcome_ = Outcome::HandedOver;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    outcome_ = Outcome::Unanswered;
}

// A socket file left by a copy that died is replaced: only the holder of the lock binds here.
void SingleCopy::becomeFirst()
{
    outcome_ = Outcome::First;
    const sockaddr_un address = addressOf(address_);
    std::ignore = unlinkat(folder_, socketName_.c_str(), 0);
    const int own = newSocket();
    if (own >= 0 && bind(own, generic(address), sizeof address) == 0 &&
        listen(own, SOMAXCONN) == 0) {
        listener_ = own;
        return;
    }
    warnings_.push_back("later starts in this folder cannot bring this game to the front (" +
                        lastError() + ")");
    if (own >= 0)
        close(own);
}

SingleCopy::~SingleCopy()
{
    // The socket goes before the lock, so the next holder of the lock finds the place free.
    if (listener_ >= 0) {
        std::ignore = unlinkat(folder_, socketName_.c_str(), 0);
        close(listener_);
    }
    if (lock_ >= 0)
        close(lock_);
    if (folder_ >= 0)
        close(folder_);
}

int SingleCopy::takeRequest()
{
    while (listener_ >= 0) {
        const int asker = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (asker < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return -1; // nothing more waiting
        }
        if (sameUser(asker))
            return asker;
        close(asker);
    }
    return -1;
}

} // namespace lumora::desktop
