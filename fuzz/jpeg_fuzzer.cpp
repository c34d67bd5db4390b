// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: a JPEG picture made from any bytes and drawn for the first time, twice
// over, as two images holding the same file are; and the same picture made from all the bytes,
// which must show the same as the one made from the bytes up to the end of the image.
#include "board/failure.h"
#include "board/jpeg_picture.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// What a picture shows: the failure of its load, or its size, the failure of its first drawing
// and what that drawing gives.
struct Outcome {
    std::string loadFailure;
    int naturalWidth = 0;
    int naturalHeight = 0;
    std::optional<std::string> drawingFailure;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool operator==(const Outcome&) const = default;
};

Outcome drawnOnce(lumora::Picture& picture)
{
    Outcome outcome{.naturalWidth = picture.naturalWidth(), .naturalHeight = picture.naturalHeight(),
                    .drawingFailure = picture.prepareForDrawing()};
    const lumora::Bitmap& drawable = picture.drawable();
    outcome.width = drawable.width;
    outcome.height = drawable.height;
    outcome.pixels = drawable.pixels;
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file(reinterpret_cast<const char*>(data), size);
    const int side = size > 0 && data[size - 1] % 2 == 1 ? 65 : 64;
    Outcome fromFile;
    try {
        lumora::BytesSource source(file);
        auto first = lumora::readJpegPicture(source, {side, side});
        auto second = lumora::readJpegPicture(source, {64, 64});
        fromFile = drawnOnce(*first);
        if (first->prepareForDrawing())
            __builtin_trap(); // a failure is reported once
        second->prepareForDrawing();
        checkDrawable(first->drawable(), side);
        checkDrawable(second->drawable(), 64);
    } catch (const lumora::Failure& failure) {
        fromFile.loadFailure = failure.what();
    }
    // The pictures above are gone, so this one decodes anew, from every byte of the input:
    // whatever follows the end of the image changes nothing.
    Outcome fromAllBytes;
    try {
        auto whole = lumora::jpegPictureFromBytes(file, {side, side});
        fromAllBytes = drawnOnce(*whole);
    } catch (const lumora::Failure& failure) {
        fromAllBytes.loadFailure = failure.what();
    }
    if (!(fromFile == fromAllBytes))
        __builtin_trap();
    return 0;
}
