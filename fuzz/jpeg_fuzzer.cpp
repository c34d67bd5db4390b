// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: a JPEG picture made from any bytes and drawn for the first time, twice
// over, as two images holding the same file are.
#include "board/failure.h"
#include "board/jpeg_picture.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void checkDrawable(const lumora::Bitmap& drawable, int side)
{
    if (drawable.width > side || drawable.height > side ||
        drawable.pixels.size() != static_cast<std::size_t>(drawable.width * drawable.height))
        __builtin_trap();
    std::uint32_t all = 0;
    for (std::uint32_t pixel : drawable.pixels)
        all |= pixel;
    if (!drawable.pixels.empty() && (all & 0xFF000000u) != 0xFF000000u)
        __builtin_trap(); // every pixel is opaque
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file(reinterpret_cast<const char*>(data), size);
    const int side = size > 0 && data[size - 1] % 2 == 1 ? 65 : 64;
    try {
        auto first = lumora::readJpegPicture(file, {side, side});
        auto second = lumora::readJpegPicture(file, {64, 64});
        const auto failure = first->prepareForDrawing();
        if (first->prepareForDrawing())
            __builtin_trap(); // a failure is reported once
        second->prepareForDrawing();
        checkDrawable(first->drawable(), side);
        checkDrawable(second->drawable(), 64);
    } catch (const lumora::Failure&) {
    }
    return 0;
}
