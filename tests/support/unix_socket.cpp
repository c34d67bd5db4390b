// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unix stream sockets at a path.
#include "support/unix_socket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumora::testing {

namespace {

// Runs `step` (bind or connect) on a new socket at `path`; the socket, or -1.
template <typename Step>
int socketAt(const std::string& path, Step step)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int own = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (own >= 0 && step(own, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return own;
    if (own >= 0)
        ::close(own);
    return -1;
}

} // namespace

int listenAt(const std::string& path)
{
    return socketAt(path, [](int own, const sockaddr* address, socklen_t length) {
        return ::bind(own, address, length) == 0 ? ::listen(own, 4) : -1;
    });
}

int connectTo(const std::string& path) { return socketAt(path, ::connect); }

} // namespace lumora::testing
