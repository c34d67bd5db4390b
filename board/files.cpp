// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading files by the program's backslash-separated relative paths.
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

std::string cannotOpenMessage(std::string_view path)
{
    return "Cannot open file " + std::string(path);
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

std::optional<PlainFile> PlainFile::open(std::string_view path)
{
    // Opening never waits: a named pipe without a writer would block a plain open forever, and
    // a terminal must not become the program's. Only a plain file is read.
    const int fd = ::open(hostPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        ::close(fd);
        return std::nullopt;
    }
    return PlainFile(fd, static_cast<std::uint64_t>(status.st_size));
}

PlainFile::PlainFile(PlainFile&& other) noexcept : fd_(other.fd_), size_(other.size_)
{
    other.fd_ = -1;
}

PlainFile::~PlainFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<std::string> readWholeFile(std::string_view path, std::size_t limit)
{
    const std::optional<PlainFile> file = PlainFile::open(path);
    if (!file || file->size() > limit)
        return std::nullopt;
    // One byte more than the file holds, so that the read that finds the end needs no larger
    // buffer (growing would copy the whole file and keep twice its size allocated).
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(file->size()) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit)
                return std::nullopt; // it grew past the limit since it was opened
            bytes.resize(filled + std::min<std::size_t>(4096, limit + 1 - filled));
        }
        const std::optional<std::size_t> got = file->readAt(filled, bytes.data() + filled, bytes.size() - filled);
        if (!got)
            return std::nullopt;
        filled += *got;
        if (filled < bytes.size())
            break; // the end
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace lumora
