// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole-file reading by the program's backslash-separated relative paths.
#include "board/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace lumora {

std::string hostPath(std::string_view path)
{
    std::string host(path);
    std::replace(host.begin(), host.end(), '\\', '/');
    return host;
}

std::optional<std::size_t> readAt(int fd, std::uint64_t offset, char* into, std::size_t length)
{
    constexpr auto largestOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    std::size_t filled = 0;
    while (filled < length && offset + filled < largestOffset) {
        const std::size_t wanted = static_cast<std::size_t>(
            std::min<std::uint64_t>(length - filled, largestOffset - offset - filled));
        const ssize_t got = ::pread(fd, into + filled, wanted, static_cast<off_t>(offset + filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

std::optional<std::string> readWholeFile(std::string_view path)
{
    // Opening never waits: a named pipe without a writer would block a plain open forever, and
    // a terminal must not become the program's. Only a plain file is read.
    const int fd = ::open(hostPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // One byte more than the file holds, so that the read that finds the end needs no larger
    // buffer (growing would copy the whole file and keep twice its size allocated).
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() + 4096); // the file may have grown since fstat
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

} // namespace lumora
