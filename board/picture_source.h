// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a picture reader takes its bytes from: a file, read only as far as the picture needs,
// or bytes already in memory (the fuzz targets').
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lumora {

class PictureSource {
public:
    virtual ~PictureSource() = default;

    // The length in bytes (a file's, as it was when opened); any length, up to the largest file.
    virtual std::uint64_t size() const = 0;

    // Copies up to `length` bytes from `offset` and tells how many; fewer only where the bytes
    // end. Throws Failure when a file cannot be read.
    virtual std::size_t readAt(std::uint64_t offset, char* into, std::size_t length) = 0;
};

class BytesSource : public PictureSource {
public:
    explicit BytesSource(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t size() const override { return bytes_.size(); }

    std::size_t readAt(std::uint64_t offset, char* into, std::size_t length) override
    {
        if (offset >= bytes_.size())
            return 0;
        const std::size_t count = std::min(length, bytes_.size() - static_cast<std::size_t>(offset));
        std::memcpy(into, bytes_.data() + offset, count);
        return count;
    }

private:
    std::string_view bytes_;
};

} // namespace lumora
