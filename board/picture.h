// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A loaded picture: its natural size and the part of it that can ever be drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

// Pixels as 0xFFRRGGBB, row-major; what QImage::Format_RGB32 takes.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The most of a picture that can ever be drawn: the size of the image it is loaded into
// (images never change size).
struct DrawableLimit {
    int width = 0;
    int height = 0;
};

// A picture keeps only the drawable part (at most the size of the image it was loaded into);
// a JPEG picture keeps its compressed bytes and decodes on first drawing.
class Picture {
public:
    virtual ~Picture() = default;

    // The picture's own size in pixels, from its file.
    virtual int naturalWidth() const = 0;
    virtual int naturalHeight() const = 0;

    // Makes the drawable pixels ready before the first drawing. Returns the failure message
    // the first time decoding fails; afterwards, and on success, returns nothing.
    virtual std::optional<std::string> prepareForDrawing() = 0;

    // What is drawn from the image's top-left corner: at most the image's size, possibly
    // smaller than the natural size when decoding stopped early.
    virtual const Bitmap& drawable() const = 0;
};

} // namespace lumora
