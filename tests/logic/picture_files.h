// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small writers of picture files for the picture tests: Windows bitmaps byte by byte, JPEGs
// through libjpeg, and a folder to write them into.
#pragma once

#include "board/picture.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <cstdio>
#include <jpeglib.h>

namespace lumora::testing {

// A fresh temporary folder that is the current directory while the object lives; the
// previous current directory comes back, and the folder goes, afterwards.
class PictureFolder {
public:
    PictureFolder();
    ~PictureFolder();
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    // Writes a file under a "/"-separated relative path, making its folders.
    void write(const std::string& path, std::string_view bytes) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// A Windows bitmap as its headers declare it; write() lays out file header, bitmap header,
// masks (after a 40-byte header only), colour table and pixel data, in that order.
struct BmpFile {
    std::uint32_t headerSize = 40; // 12 (OS/2), 40, 108 (V4) or 124 (V5)
    std::int32_t width = 0;
    std::int32_t height = 0; // negative for top-down rows
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0; // 0 RGB, 1 RLE8, 2 RLE4, 3 bit fields
    std::uint32_t masks[3] = {};   // red, green, blue, with bit fields
    std::vector<std::uint32_t> palette; // 0xRRGGBB
    std::uint32_t coloursUsed = 0;
    std::uint32_t imageSize = 0;
    std::string pixels; // the pixel data as stored

    std::string write() const;
};

// Uncompressed pixel data, rows padded to four bytes, in file order (the bottom row first
// unless top-down). value(x, fileRow) is a palette index (1, 4, 8 bits), a packed pixel (16,
// 32 bits) or 0xRRGGBB (24 bits).
std::string packRows(int width, int rows, int bitsPerPixel,
                     const std::function<std::uint32_t(int, int)>& value);

// Encodes samples (rows of width × components bytes) with libjpeg.
std::string encodeJpeg(int width, int height, int components, J_COLOR_SPACE space,
                       const std::vector<std::uint8_t>& samples, bool progressive,
                       int quality = 95);

// Decodes a whole JPEG to 0xFFRRGGBB with libjpeg's defaults: the reference for our pixels.
Bitmap decodeJpegWhole(const std::string& file);

} // namespace lumora::testing
