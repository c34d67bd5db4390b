// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows bitmap reader: the whole file is checked and decoded at load; only the drawable
// part of the pixels is kept.
#pragma once

#include "board/picture.h"

#include <memory>
#include <string_view>

namespace lumora {

// Reads a Windows bitmap file held whole in memory. A 0-byte file gives the empty picture.
// Throws Failure "Stream read error" when the file ends inside its file header, bitmap header,
// colour table or pixel data, and "Bitmap image is not valid" when it does not start with "BM"
// or its bitmap header is not one this reader knows. Reads 1, 4, 8, 16, 24 and 32 bits per
// pixel, RLE4 and RLE8, bit-field masks, top-down rows, and the OS/2, Windows 3, V4 and V5
// headers. Allocates nothing larger than the drawable part, whatever the header declares.
std::unique_ptr<Picture> readBmpPicture(std::string_view file, DrawableLimit limit);

} // namespace lumora
