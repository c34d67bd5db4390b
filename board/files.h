// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading files by the program's backslash-separated relative paths: a plain file opened for
// reading as far as a reader needs, or read whole when it is small enough to hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// Maps a path as the program writes it ("pictures\1\1.jpg") onto the host ("pictures/1/1.jpg").
// Messages keep the original form; only opening a file uses this.
std::string hostPath(std::string_view path);

// The message of a file that cannot be opened or read: "Cannot open file <path>".
std::string cannotOpenMessage(std::string_view path);

// Reads up to `length` bytes of an open file from `offset`: how many, fewer only where the
// file ends; nothing when reading fails.
std::optional<std::size_t> readAt(int fd, std::uint64_t offset, char* into, std::size_t length);

// A plain file open for reading, of any size; closed with the object.
class PlainFile {
public:
    // Nothing when the path cannot be opened or is not a plain file (a folder, a named pipe, a
    // device). Never blocks.
    static std::optional<PlainFile> open(std::string_view path);

    PlainFile(PlainFile&& other) noexcept;
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;
    PlainFile& operator=(PlainFile&&) = delete;
    ~PlainFile();

    // The length when the file was opened.
    std::uint64_t size() const { return size_; }

    // Reads as the function readAt does.
    std::optional<std::size_t> readAt(std::uint64_t offset, char* into, std::size_t length) const
    {
        return lumora::readAt(fd_, offset, into, length);
    }

private:
    PlainFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}

    int fd_;
    std::uint64_t size_;
};

// The whole file as bytes, or nothing when it cannot be opened or read, is not a plain file,
// or holds more than `limit` bytes (then nothing of it is read).
std::optional<std::string> readWholeFile(std::string_view path, std::size_t limit);

} // namespace lumora
