// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play folder's guard: an abstract Unix socket that the first copy listens on.
#include "desktop/single_copy.h"

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace lumora::desktop {

namespace {

struct SocketName {
    sockaddr_un address{};
    socklen_t length = 0;
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
};

// "lumora-<user>-<device>-<inode>" after a zero byte, which puts it in the abstract namespace.
bool nameOf(const std::string& folder, SocketName& name)
{
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0)
        return false;
    char text[80];
    const int length = std::snprintf(text, sizeof text, "lumora-%u-%llx-%llx", getuid(),
                                     static_cast<unsigned long long>(status.st_dev),
                                     static_cast<unsigned long long>(status.st_ino));
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof name.address.sun_path - 1)
        return false;
    name.address.sun_family = AF_UNIX;
    std::memcpy(name.address.sun_path + 1, text, static_cast<std::size_t>(length));
    name.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                         static_cast<std::size_t>(length));
    return true;
}

int newSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// An abstract socket has no file modes: the peer's credentials say whose it is.
bool sameUser(int connected)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connected, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
}

} // namespace

SingleCopy::SingleCopy(const std::string& folder, const Handover& handover)
{
    SocketName name;
    if (!nameOf(folder, name))
        return;
    // A copy starting at the same moment may hold the name and not listen yet: its refusal is
    // retried for a while. A name held that long without listening is nobody's guard.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int own = newSocket();
        if (own < 0)
            return;
        if (bind(own, name.get(), name.length) == 0) {
            if (listen(own, SOMAXCONN) == 0) {
                listener_ = own;
                outcome_ = Outcome::First;
            } else {
                close(own);
            }
            return;
        }
        const int bindError = errno;
        close(own);
        if (bindError != EADDRINUSE)
            return;

        // Connecting is the request: the running copy learns who asked from the socket. The
        // handover is one short write, which an empty socket buffer takes whole.
        const int asking = newSocket();
        if (asking < 0)
            return;
        const bool connected = connect(asking, name.get(), name.length) == 0;
        const int connectError = errno;
        if (connected) {
            outcome_ = sameUser(asking) ? Outcome::HandedOver : Outcome::Unguarded;
            const std::string message = encodeHandover(handover);
            if (outcome_ == Outcome::HandedOver && !message.empty())
                std::ignore = send(asking, message.data(), message.size(), MSG_NOSIGNAL);
        }
        close(asking);
        if (connected)
            return;
        if (connectError == EAGAIN) {
            // The running copy is alive but not taking requests now (busy or stopped): it plays
            // here all the same.
            outcome_ = Outcome::HandedOver;
            return;
        }
        if (connectError != ECONNREFUSED)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

SingleCopy::~SingleCopy()
{
    if (listener_ >= 0)
        close(listener_);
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
