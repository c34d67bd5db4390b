// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the Windows bitmap reader on any bytes, then the drawable part read whole.
#include "board/bmp_reader.h"
#include "board/failure.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumora::BytesSource file(std::string_view(reinterpret_cast<const char*>(data), size));
    // The last byte chooses between a card image and the one image a pixel larger.
    const int side = size > 0 && data[size - 1] % 2 == 1 ? 65 : 64;
    try {
        auto picture = lumora::readBmpPicture(file, {side, side});
        picture->prepareForDrawing();
        const lumora::Bitmap& drawable = picture->drawable();
        if (drawable.width > side || drawable.height > side ||
            drawable.pixels.size() != static_cast<std::size_t>(drawable.width * drawable.height))
            __builtin_trap();
        std::uint32_t all = 0;
        for (int y = 0; y < drawable.height; ++y)
            for (int x = 0; x < drawable.width; ++x)
                all |= drawable.at(x, y);
        if (!drawable.pixels.empty() && (all & 0xFF000000u) != 0xFF000000u)
            __builtin_trap(); // every pixel is opaque
    } catch (const lumora::Failure&) {
    }
    return 0;
}
