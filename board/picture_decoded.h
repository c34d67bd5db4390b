// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture whose pixels are ready at load: a decoded bitmap, or the empty picture.
#pragma once

#include "board/picture.h"

namespace lumora {

class DecodedPicture : public Picture {
public:
    // naturalWidth × naturalHeight is the file's size; bitmap holds at most the drawable part.
    DecodedPicture(int naturalWidth, int naturalHeight, Bitmap bitmap)
        : naturalWidth_(naturalWidth), naturalHeight_(naturalHeight), bitmap_(std::move(bitmap))
    {
    }

    int naturalWidth() const override { return naturalWidth_; }
    int naturalHeight() const override { return naturalHeight_; }
    std::optional<std::string> prepareForDrawing() override { return std::nullopt; }
    const Bitmap& drawable() const override { return bitmap_; }

private:
    int naturalWidth_;
    int naturalHeight_;
    Bitmap bitmap_;
};

} // namespace lumora
