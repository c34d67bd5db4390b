// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole-file reading by the program's backslash-separated relative paths.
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

// Reads up to `length` bytes of an open file from `offset`: how many, fewer only where the
// file ends; nothing when reading fails.
std::optional<std::size_t> readAt(int fd, std::uint64_t offset, char* into, std::size_t length);

// The whole file as bytes, or nothing when it cannot be opened or read or is not a plain file
// (a folder, a named pipe, a device). Never blocks.
std::optional<std::string> readWholeFile(std::string_view path);

} // namespace lumora
