// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed corpus of the fuzz targets: small bitmaps of every kind the reader knows and
// JPEGs of every kind the decoder meets, made with the tests' file writers.
// Usage: make_seeds BMP_FOLDER JPEG_FOLDER
#include "logic/picture_files.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using lumora::testing::BmpFile;
using lumora::testing::encodeJpeg;
using lumora::testing::packRows;

// Binary mode keeps a picture byte that equals a line feed from being expanded on platforms that
// translate line ends.
void save(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Packs x into bits 16 to 23 and y into bits 8 to 15 over a fixed low byte: (2, 1) gives 0x120D60.
std::uint32_t shade(int x, int y) { return static_cast<std::uint32_t>(x * 9 % 256) << 16 | static_cast<std::uint32_t>(y * 13 % 256) << 8 | 0x60; }

void writeBitmaps(const std::filesystem::path& folder)
{
    // The palette holds 2, 16 or 256 entries and the indexes wrap at that count, so each index has
    // a colour. A row of 19 pixels takes 3, 10 or 19 bytes, so each depth needs row padding to a
    // multiple of four.
    for (std::uint16_t bits : {1, 4, 8}) {
        BmpFile file{.width = 19, .height = 11, .bitsPerPixel = bits};
        // From entry 85 on the product exceeds 24 bits, and the mask cuts it back.
        for (int i = 0; i < 1 << bits; ++i)
            file.palette.push_back(static_cast<std::uint32_t>(i) * 0x030507u & 0xFFFFFF);
        file.pixels = packRows(19, 11, bits, [&](int x, int y) { return static_cast<std::uint32_t>((x + y) % (1 << bits)); });
        save(folder / ("indexed" + std::to_string(bits) + ".bmp"), file.write());
    }
    BmpFile rgb555{.width = 13, .height = 9, .bitsPerPixel = 16};
    rgb555.pixels = packRows(13, 9, 16, [](int x, int y) { return static_cast<std::uint32_t>(x << 10 | y << 5 | 7); });
    save(folder / "rgb555.bmp", rgb555.write());
    // The same words under other masks: 0x3107, from pixel (12, 8), is red 12, green 8, blue 7 in
    // the file above and red 6, green 8, blue 7 here.
    BmpFile rgb565{.width = 13, .height = 9, .bitsPerPixel = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}};
    rgb565.pixels = rgb555.pixels;
    save(folder / "rgb565.bmp", rgb565.write());
    // A negative height marks rows stored from the top down. The pixels are packed with a plain 12
    // both times, so the two files differ in row order alone.
    for (std::int32_t height : {12, -12}) {
        BmpFile file{.width = 17, .height = height, .bitsPerPixel = 24};
        file.pixels = packRows(17, 12, 24, shade);
        save(folder / (height > 0 ? "rgb24.bmp" : "rgb24-top-down.bmp"), file.write());
    }
    BmpFile rgb32{.width = 9, .height = 7, .bitsPerPixel = 32};
    rgb32.pixels = packRows(9, 7, 32, shade);
    save(folder / "rgb32.bmp", rgb32.write());
    // These masks put red in the lowest byte, so the pixels of rgb32 come out with red and blue
    // exchanged.
    BmpFile fields32{.width = 9, .height = 7, .bitsPerPixel = 32, .compression = 3, .masks = {0xFF, 0xFF00, 0xFF0000}};
    fields32.pixels = rgb32.pixels;
    save(folder / "fields32.bmp", fields32.write());
    // A 12-byte header has no field for the number of colours, so the palette is given all 256
    // entries.
    BmpFile core{.headerSize = 12, .width = 10, .height = 6, .bitsPerPixel = 8};
    for (std::uint32_t i = 0; i < 256; ++i)
        core.palette.push_back(i * 0x010101u);
    core.pixels = packRows(10, 6, 8, [](int x, int y) { return static_cast<std::uint32_t>(x * 25 + y); });
    save(folder / "os2.bmp", core.write());
    for (std::uint32_t headerSize : {108u, 124u}) {
        BmpFile file = rgb565;
        file.headerSize = headerSize;
        save(folder / ("v" + std::to_string(headerSize == 108 ? 4 : 5) + ".bmp"), file.write());
    }
    // The stream holds three 1s, then 2, 3, 4 as a literal run with a pad byte, which fills the
    // first row. Six 5s fill the second. The jump (2 right, 1 up) skips the third row and two
    // pixels of the fourth, where two 3s follow before the end mark.
    BmpFile rle8{.width = 6, .height = 4, .bitsPerPixel = 8, .compression = 1,
                 .palette = {0x000000, 0x110000, 0x220000, 0x330000, 0x440000, 0x550000}, .coloursUsed = 6};
    // The length is passed because the data contains zero bytes; without it the string would end
    // after two bytes.
    rle8.pixels = std::string("\x03\x01\x00\x03\x02\x03\x04\x00\x00\x00\x06\x05\x00\x00"
                              "\x00\x02\x02\x01\x02\x03\x00\x01", 22);
    save(folder / "rle8.bmp", rle8.write());
    // The first run alternates two indexes, 1 2 1 2 1. The literal run 3 4 5 6 7 ends in half a
    // byte, then needs one more byte to reach an even length.
    BmpFile rle4{.width = 5, .height = 2, .bitsPerPixel = 4, .compression = 2,
                 .palette = {0, 0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666, 0x777777}, .coloursUsed = 8};
    rle4.pixels = std::string("\x05\x12\x00\x00\x00\x05\x34\x56\x70\x00\x00\x01", 12);
    save(folder / "rle4.bmp", rle4.write());
    // Both sides exceed 65, the larger limit the fuzz targets use.
    BmpFile large{.width = 70, .height = 66, .bitsPerPixel = 8};
    for (std::uint32_t i = 0; i < 256; ++i)
        large.palette.push_back(i * 0x010203u & 0xFFFFFF);
    large.pixels = packRows(70, 66, 8, [](int x, int y) { return static_cast<std::uint32_t>(x ^ y); });
    save(folder / "larger-than-a-card.bmp", large.write());
    // Declares 100000 × 100000 over a few bytes.
    save(folder / "huge-header.bmp", BmpFile{.width = 100000, .height = 100000, .pixels = "abcdef"}.write());
}

// The same JPEG declaring another size in its frame header: what is never drawn of a huge
// picture must cost little, whatever its data.
std::string resized(std::string jpeg, int width, int height)
{
    // Looks for the baseline frame marker first, then the progressive one. Height sits five bytes
    // after the marker's start and width seven, each with its high byte first: 1000 becomes 0x03,
    // 0xE8.
    std::size_t frame = jpeg.find("\xFF\xC0");
    if (frame == std::string::npos)
        frame = jpeg.find("\xFF\xC2");
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// Components of a pixel lie side by side, rows from the top; the step of 50 per component keeps
// the channels different.
std::vector<std::uint8_t> samples(int width, int height, int components)
{
    std::vector<std::uint8_t> out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                out.push_back(static_cast<std::uint8_t>((x * 7 + y * 3 + c * 50) % 256));
    return out;
}

void writeJpegs(const std::filesystem::path& folder)
{
    save(folder / "colour.jpg", encodeJpeg(24, 16, 3, JCS_RGB, samples(24, 16, 3), false, 75));
    save(folder / "gray.jpg", encodeJpeg(20, 12, 1, JCS_GRAYSCALE, samples(20, 12, 1), false, 75));
    save(folder / "progressive.jpg", encodeJpeg(24, 16, 3, JCS_RGB, samples(24, 16, 3), true, 75));
    save(folder / "cmyk.jpg", encodeJpeg(16, 16, 4, JCS_CMYK, samples(16, 16, 4), false, 75));
    save(folder / "larger-than-a-card.jpg", encodeJpeg(80, 72, 3, JCS_RGB, samples(80, 72, 3), false, 30));
    save(folder / "larger-progressive.jpg", encodeJpeg(72, 80, 1, JCS_GRAYSCALE, samples(72, 80, 1), true, 30));
    // 65500 is the largest side libjpeg accepts. The scan data still covers only 24 by 16 pixels,
    // so it runs out early.
    save(folder / "huge-header.jpg", resized(encodeJpeg(24, 16, 3, JCS_RGB, samples(24, 16, 3), false, 75), 65500, 65500));
    save(folder / "huge-progressive.jpg", resized(encodeJpeg(24, 16, 1, JCS_GRAYSCALE, samples(24, 16, 1), true, 75), 1000, 800));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_seeds BMP_FOLDER JPEG_FOLDER\n";
        return 2;
    }
    // Existing folders are accepted and missing parents are created, so the tool can be run again
    // over the same corpus.
    std::filesystem::create_directories(argv[1]);
    std::filesystem::create_directories(argv[2]);
    writeBitmaps(argv[1]);
    writeJpegs(argv[2]);
    return 0;
}
