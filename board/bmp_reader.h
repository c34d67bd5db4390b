// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows bitmap reader: the file is checked and decoded at load, reading only what the
// drawable part needs; only the drawable part of the pixels is kept.
#pragma once

#include "board/picture.h"
#include "board/picture_source.h"

#include <cstdint>
#include <memory>

namespace lumora {

// Run-length data is walked command by command from its start; a walk ends after this much of
// it, as it does where the data ends without its end-of-bitmap mark. A sensible encoder
// writes 4096 × 4096 pixels in at most 17 MB, and a walk through this much costs a few
// hundredths of a second.
constexpr std::uint64_t MaxRunLengthBytes = std::uint64_t{64} << 20;

// Reads a Windows bitmap file. A 0-byte file gives the empty picture. Throws Failure "Stream
// read error" when the file ends inside its file header, bitmap header, colour table or pixel
// data, and "Bitmap image is not valid" when it does not start with "BM" or its bitmap header
// is not one this reader knows. Reads 1, 4, 8, 16, 24 and 32 bits per pixel, RLE4 and RLE8,
// bit-field masks, top-down rows, and the OS/2, Windows 3, V4 and V5 headers. Reads the
// headers, the colour table and the drawable rows of uncompressed pixels, whatever the file
// holds beyond them; run-length data from its start until its end-of-bitmap mark, its last
// row or its end, and never more than MaxRunLengthBytes of it. Allocates nothing larger than
// the drawable part, whatever the header declares.
std::unique_ptr<Picture> readBmpPicture(PictureSource& source, DrawableLimit limit);

} // namespace lumora
