// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The characters of a text a test types, each on a key of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumora::window {

// The Unicode code points of well-formed UTF-8 text.
inline std::vector<std::uint32_t> codePoints(const std::string& utf8)
{
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int k = 1; k < length; ++k)
            point = (point << 6) |
                    (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

} // namespace lumora::window
