// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Load picture from file over a folder of small picture files written by the test: every
// failure message, the picture kept on failure, the extension rule, and the bitmap and JPEG
// variants decoding to the expected pixels of their drawable part.
#include "board/failure.h"
#include "board/load_picture.h"
#include "picture_files.h"

#include <gtest/gtest.h>

#include <jerror.h>

#include <filesystem>
#include <optional>

namespace lumora {
namespace {

using testing::BmpFile;
using testing::PictureFolder;
using testing::packRows;

std::uint32_t opaque(std::uint32_t rgb) { return 0xFF000000u | rgb; }

// Loads into a fresh 64 × 64 image (or the size given); the failure message, if any.
std::optional<std::string> loadFails(Image& image, std::string_view path)
{
    try {
        loadPictureFromFile(image, path);
    } catch (const Failure& failure) {
        return failure.what();
    }
    return std::nullopt;
}

std::string jpegError(int code) { return "JPEG error #" + std::to_string(code); }

// A smooth colour picture, so that JPEG keeps it close.
std::vector<std::uint8_t> smoothRgb(int width, int height)
{
    std::vector<std::uint8_t> samples;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            samples.push_back(static_cast<std::uint8_t>(40 + x * 150 / width));
            samples.push_back(static_cast<std::uint8_t>(200 - y * 150 / height));
            samples.push_back(static_cast<std::uint8_t>(90 + (x + y) * 60 / (width + height)));
        }
    return samples;
}

std::vector<std::uint8_t> smoothGray(int width, int height)
{
    std::vector<std::uint8_t> samples;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            samples.push_back(static_cast<std::uint8_t>(30 + (x + 2 * y) * 190 / (width + 2 * height)));
    return samples;
}

std::string rgbJpeg(int width, int height, bool progressive = false)
{
    return testing::encodeJpeg(width, height, 3, JCS_RGB, smoothRgb(width, height), progressive);
}

std::string grayJpeg(int width, int height)
{
    return testing::encodeJpeg(width, height, 1, JCS_GRAYSCALE, smoothGray(width, height), false);
}

// A 24-bit bitmap whose colour tells where a pixel is.
std::uint32_t where(int x, int y) { return static_cast<std::uint32_t>(x * 2) << 16 | static_cast<std::uint32_t>(y * 2) << 8 | 0x40; }

std::string bmp24(int width, int height)
{
    BmpFile file{.width = width, .height = height, .bitsPerPixel = 24};
    file.pixels = packRows(width, height, 24, [&](int x, int row) { return where(x, height - 1 - row); });
    return file.write();
}

// ---------------------------------------------------------------------------------------------
// Failures: the message of each cause, and the image keeps what it had.

struct FailureCase {
    const char* name;
    const char* fileOnDisk; // "/"-separated; nothing is written when empty
    std::string bytes;
    const char* path; // as the load site passes it
    std::string message;
};

std::vector<FailureCase> failureCases()
{
    const std::string jpeg = rgbJpeg(16, 16);
    std::string eightBitHeader = BmpFile{.width = 4, .height = 4, .bitsPerPixel = 8}.write();
    // Declares 256 colours (none used means all), holds ten.
    const std::string shortTable = eightBitHeader + std::string(40, '\x11');
    // 24-bit 4 × 4 needs 48 bytes of pixels; 47 are there.
    std::string shortPixels = bmp24(4, 4);
    shortPixels.pop_back();
    BmpFile huge{.width = 100000, .height = 100000, .bitsPerPixel = 24, .pixels = "abcdef"};
    BmpFile cutRun{.width = 8, .height = 2, .bitsPerPixel = 8, .compression = 1,
                   .palette = {0x112233}, .coloursUsed = 1, .pixels = std::string("\x00\x06\x01\x02\x03", 5)};

    return {
        {"missing file", "pictures/4.bmp", bmp24(2, 2), "pictures\\5.bmp", "Cannot open file pictures\\5.bmp"},
        {"missing folder", "", "", "pictures\\1\\4.jpg", "Cannot open file pictures\\1\\4.jpg"},
        {"a folder, not a file", "pictures/6.bmp/x", "x", "pictures\\6.bmp", "Cannot open file pictures\\6.bmp"},
        {"10-byte bitmap", "pictures/3.bmp", "BM" + std::string(8, '\0'), "pictures\\3.bmp", "Stream read error"},
        {"10 bytes of anything in a bitmap", "pictures/3.bmp", "GIF89a\1\2\3\4", "pictures\\3.bmp", "Stream read error"},
        {"bitmap ending inside its bitmap header", "pictures/3.bmp", bmp24(2, 2).substr(0, 30), "pictures\\3.bmp", "Stream read error"},
        {"truncated colour table", "pictures/3.bmp", shortTable, "pictures\\3.bmp", "Stream read error"},
        {"truncated pixel data", "pictures/3.bmp", shortPixels, "pictures\\3.bmp", "Stream read error"},
        {"100000 x 100000 over a few bytes", "pictures/3.bmp", huge.write(), "pictures\\3.bmp", "Stream read error"},
        {"RLE stretch cut by the end", "pictures/3.bmp", cutRun.write(), "pictures\\3.bmp", "Stream read error"},
        {"JPEG data in a bitmap", "pictures/3.bmp", jpeg, "pictures\\3.bmp", "Bitmap image is not valid"},
        {"bitmap header of unknown size", "pictures/3.bmp", BmpFile{.headerSize = 20, .width = 1, .height = 1}.write() + std::string(40, '\0'), "pictures\\3.bmp", "Bitmap image is not valid"},
        {"bitmap of 0 width", "pictures/3.bmp", BmpFile{.width = 0, .height = 1}.write(), "pictures\\3.bmp", "Bitmap image is not valid"},
        {"bitmap of 7 bits per pixel", "pictures/3.bmp", BmpFile{.width = 1, .height = 1, .bitsPerPixel = 7}.write() + "1234", "pictures\\3.bmp", "Bitmap image is not valid"},
        {"bitmap compressed as PNG", "pictures/3.bmp", BmpFile{.width = 1, .height = 1, .compression = 5}.write() + "1234", "pictures\\3.bmp", "Bitmap image is not valid"},
        {"bitmap data in a JPEG", "pictures/2.jpg", bmp24(2, 2), "pictures\\2.jpg", jpegError(JERR_NO_SOI)},
        {"JPEG cut after its first two bytes", "pictures/2.jpg", jpeg.substr(0, 2), "pictures\\2.jpg", jpegError(JERR_NO_IMAGE)},
        {"JPEG cut after its first marker", "pictures/2.jpg", jpeg.substr(0, 20), "pictures\\2.jpg", jpegError(JERR_NO_IMAGE)},
        {"unknown extension", "", "", "pictures\\2.xyz", "Unknown picture file extension (.xyz)"},
        {"icons are not registered", "pictures/2.ico", jpeg, "pictures\\2.ico", "Unknown picture file extension (.ico)"},
        {"metafiles are not registered", "", "", "pictures\\2.wmf", "Unknown picture file extension (.wmf)"},
        {"enhanced metafiles are not registered", "", "", "pictures\\2.EMF", "Unknown picture file extension (.EMF)"},
        {"no extension", "", "", "pictures\\2", "Unknown picture file extension (.)"},
        {"a dot before a backslash is no extension", "", "", "pictures.bmp\\2", "Unknown picture file extension (.)"},
        {"a dot before a colon is no extension", "", "", "c.bmp:2", "Unknown picture file extension (.)"},
        {"the last dot counts", "", "", "pictures\\2.bmp.old", "Unknown picture file extension (.old)"},
    };
}

// Every failure leaves the image's earlier picture in place, whatever the cause.
TEST(LoadPicture, failsWithTheMessageOfEachCauseAndKeepsThePicture)
{
    for (const FailureCase& failure : failureCases()) {
        SCOPED_TRACE(failure.name);
        PictureFolder folder;
        folder.write("pictures/before.bmp", bmp24(3, 3));
        if (*failure.fileOnDisk)
            folder.write(failure.fileOnDisk, failure.bytes);
        Image image;
        loadPictureFromFile(image, "pictures\\before.bmp");
        const Picture* before = image.picture.get();

        EXPECT_EQ(loadFails(image, failure.path), failure.message);
        EXPECT_EQ(image.picture.get(), before);
        Image empty;
        EXPECT_EQ(loadFails(empty, failure.path), failure.message);
        EXPECT_EQ(empty.picture, nullptr);
    }
}

TEST(LoadPicture, givesAnEmptyPictureForAnEmptyFile)
{
    PictureFolder folder;
    folder.write("pictures/4.bmp", "");
    folder.write("pictures/1/1.jpg", ""); // an empty JPEG is read the same way
    for (const char* path : {"pictures\\4.bmp", "pictures\\1\\1.jpg"}) {
        SCOPED_TRACE(path);
        Image image;
        loadPictureFromFile(image, path);
        ASSERT_NE(image.picture, nullptr);
        EXPECT_EQ(image.picture->naturalWidth(), 0);
        EXPECT_EQ(image.picture->naturalHeight(), 0);
        EXPECT_EQ(image.picture->prepareForDrawing(), std::nullopt);
        EXPECT_EQ(image.picture->drawable().width * image.picture->drawable().height, 0);
    }
}

// The extension is matched without regard to letter case; a later load replaces the picture.
TEST(LoadPicture, choosesTheFormatByTheExtensionInAnyCase)
{
    PictureFolder folder;
    folder.write("pictures/a.BMP", bmp24(5, 6));
    folder.write("pictures/b.JpEg", rgbJpeg(7, 8));
    folder.write("pictures/c.jpg", rgbJpeg(9, 10));
    folder.write("pictures/d.Jpg", rgbJpeg(11, 12));
    folder.write("pictures/e.tar.bmp", bmp24(13, 14));
    const std::pair<const char*, int> cases[] = {
        {"pictures\\a.BMP", 5}, {"pictures\\b.JpEg", 7}, {"pictures\\c.jpg", 9},
        {"pictures\\d.Jpg", 11}, {"pictures\\e.tar.bmp", 13},
    };
    Image image;
    for (const auto& [path, width] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(loadFails(image, path), std::nullopt);
        ASSERT_NE(image.picture, nullptr);
        EXPECT_EQ(image.picture->naturalWidth(), width);
        EXPECT_EQ(image.picture->naturalHeight(), width + 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Windows bitmaps: each variant decodes to the expected pixels of its drawable part.

struct BitmapCase {
    const char* name;
    std::string file;
    int naturalWidth;
    int naturalHeight;
    std::function<std::uint32_t(int, int)> expected; // 0xRRGGBB at (x, y) from the top left
    int imageSize = 64;
};

// 5 and 6 bits widen to 8 by repeating their top bits, as the desktop does.
std::uint32_t widen5(std::uint32_t v) { return v << 3 | v >> 2; }
std::uint32_t widen6(std::uint32_t v) { return v << 2 | v >> 4; }

std::vector<BitmapCase> bitmapCases()
{
    std::vector<BitmapCase> cases;

    // Indexed colours: index (x + 3y) mod n, the rows stored bottom first.
    for (int bits : {1, 4, 8}) {
        const int colours = 1 << bits;
        BmpFile file{.width = 21, .height = 7, .bitsPerPixel = static_cast<std::uint16_t>(bits)};
        for (int i = 0; i < colours; ++i)
            file.palette.push_back(static_cast<std::uint32_t>(i * 0x010305 + 0x400000 * (i % 3)) & 0xFFFFFF);
        file.pixels = packRows(21, 7, bits, [&](int x, int row) {
            return static_cast<std::uint32_t>((x + 3 * (6 - row)) % colours);
        });
        const std::vector<std::uint32_t> palette = file.palette;
        cases.push_back({bits == 1 ? "1 bit" : bits == 4 ? "4 bits" : "8 bits", file.write(), 21, 7,
                         [=](int x, int y) { return palette[static_cast<std::size_t>((x + 3 * y) % colours)]; }});
    }
    {
        // A short table: five colours used.
        BmpFile file{.width = 5, .height = 5, .bitsPerPixel = 8, .coloursUsed = 5};
        file.palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF};
        file.pixels = packRows(5, 5, 8, [](int x, int row) { return static_cast<std::uint32_t>((x + row) % 5); });
        const std::vector<std::uint32_t> palette = file.palette;
        cases.push_back({"8 bits, five colours used", file.write(), 5, 5,
                         [=](int x, int y) { return palette[static_cast<std::size_t>((x + 4 - y) % 5)]; }});
    }
    {
        BmpFile file{.width = 10, .height = 9, .bitsPerPixel = 16};
        file.pixels = packRows(10, 9, 16, [](int x, int row) {
            return static_cast<std::uint32_t>(x * 3) << 10 | static_cast<std::uint32_t>(row * 3) << 5 | 17;
        });
        cases.push_back({"16 bits, 5-5-5", file.write(), 10, 9, [](int x, int y) {
            return widen5(static_cast<std::uint32_t>(x * 3)) << 16 |
                   widen5(static_cast<std::uint32_t>((8 - y) * 3)) << 8 | widen5(17);
        }});
    }
    {
        BmpFile file{.width = 10, .height = 9, .bitsPerPixel = 16, .compression = 3,
                     .masks = {0xF800, 0x07E0, 0x001F}};
        file.pixels = packRows(10, 9, 16, [](int x, int row) {
            return static_cast<std::uint32_t>(x * 3) << 11 | static_cast<std::uint32_t>(row * 7) << 5 | 9;
        });
        cases.push_back({"16 bits, bit fields 5-6-5", file.write(), 10, 9, [](int x, int y) {
            return widen5(static_cast<std::uint32_t>(x * 3)) << 16 |
                   widen6(static_cast<std::uint32_t>((8 - y) * 7)) << 8 | widen5(9);
        }});
    }
    cases.push_back({"24 bits", bmp24(30, 20), 30, 20, where});
    {
        BmpFile file{.width = 30, .height = -20, .bitsPerPixel = 24};
        file.pixels = packRows(30, 20, 24, [](int x, int row) { return where(x, row); });
        cases.push_back({"24 bits, top-down", file.write(), 30, 20, where});
    }
    {
        BmpFile file{.width = 12, .height = 11, .bitsPerPixel = 32};
        file.pixels = packRows(12, 11, 32, [](int x, int row) { return 0xAA000000u | where(x, 10 - row); });
        cases.push_back({"32 bits", file.write(), 12, 11, where});
    }
    {
        // Red in the low byte, blue in the third: a mask order of its own.
        BmpFile file{.width = 12, .height = 11, .bitsPerPixel = 32, .compression = 3,
                     .masks = {0x000000FF, 0x0000FF00, 0x00FF0000}};
        file.pixels = packRows(12, 11, 32, [](int x, int row) {
            const std::uint32_t c = where(x, 10 - row);
            return (c >> 16 & 0xFF) | (c & 0xFF00) | (c & 0xFF) << 16;
        });
        cases.push_back({"32 bits, bit fields", file.write(), 12, 11, where});
    }
    {
        BmpFile file{.headerSize = 12, .width = 9, .height = 4, .bitsPerPixel = 8};
        for (int i = 0; i < 256; ++i)
            file.palette.push_back(static_cast<std::uint32_t>(255 - i) << 16 | static_cast<std::uint32_t>(i));
        file.pixels = packRows(9, 4, 8, [](int x, int row) { return static_cast<std::uint32_t>(x * 20 + row); });
        cases.push_back({"OS/2 core header, 8 bits", file.write(), 9, 4, [](int x, int y) {
            const auto i = static_cast<std::uint32_t>(x * 20 + 3 - y);
            return (255 - i) << 16 | i;
        }});
    }
    for (std::uint32_t headerSize : {108u, 124u}) {
        BmpFile file{.headerSize = headerSize, .width = 10, .height = 9, .bitsPerPixel = 16,
                     .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}};
        file.pixels = packRows(10, 9, 16, [](int x, int row) {
            return static_cast<std::uint32_t>(x * 3) << 11 | static_cast<std::uint32_t>(row * 7) << 5 | 9;
        });
        cases.push_back({headerSize == 108 ? "V4 header, bit fields" : "V5 header, bit fields",
                         file.write(), 10, 9, [](int x, int y) {
            return widen5(static_cast<std::uint32_t>(x * 3)) << 16 |
                   widen6(static_cast<std::uint32_t>((8 - y) * 7)) << 8 | widen5(9);
        }});
        BmpFile plain{.headerSize = headerSize, .width = 30, .height = 20, .bitsPerPixel = 24};
        plain.pixels = packRows(30, 20, 24, [](int x, int row) { return where(x, 19 - row); });
        cases.push_back({headerSize == 108 ? "V4 header, 24 bits" : "V5 header, 24 bits",
                         plain.write(), 30, 20, where});
    }
    {
        // Bottom row: a run of three 1s, a stretch 2 3 4, end of line. Next: six 5s, end of
        // line. Then a delta of two right, one up, two 3s, end of bitmap. Unset pixels are black.
        BmpFile file{.width = 6, .height = 4, .bitsPerPixel = 8, .compression = 1,
                     .palette = {0x000000, 0x110000, 0x220000, 0x330000, 0x440000, 0x550000},
                     .coloursUsed = 6};
        file.pixels = std::string("\x03\x01\x00\x03\x02\x03\x04\x00\x00\x00"
                                  "\x06\x05\x00\x00"
                                  "\x00\x02\x02\x01\x02\x03\x00\x01", 22);
        const std::uint32_t rows[4][6] = {
            {0, 0, 0x330000, 0x330000, 0, 0},
            {0, 0, 0, 0, 0, 0},
            {0x550000, 0x550000, 0x550000, 0x550000, 0x550000, 0x550000},
            {0x110000, 0x110000, 0x110000, 0x220000, 0x330000, 0x440000},
        };
        cases.push_back({"RLE8", file.write(), 6, 4, [=](int x, int y) { return rows[y][x]; }});
    }
    {
        // Bottom row: five pixels of the pair 1 2; top row: the stretch 3 4 5 6 7.
        BmpFile file{.width = 5, .height = 2, .bitsPerPixel = 4, .compression = 2};
        for (std::uint32_t i = 0; i < 16; ++i)
            file.palette.push_back(i * 0x000101);
        file.pixels = std::string("\x05\x12\x00\x00" "\x00\x05\x34\x56\x70\x00" "\x00\x01", 12);
        const std::uint32_t rows[2][5] = {{3, 4, 5, 6, 7}, {1, 2, 1, 2, 1}};
        cases.push_back({"RLE4", file.write(), 5, 2, [=](int x, int y) { return rows[y][x] * 0x000101; }});
    }
    cases.push_back({"100 x 100 keeps its top-left 64 x 64", bmp24(100, 100), 100, 100, where});
    cases.push_back({"32 x 32 covers a quarter", bmp24(32, 32), 32, 32, where});
    cases.push_back({"Image04 keeps 65 x 65 of 100 x 100", bmp24(100, 100), 100, 100, where, 65});
    return cases;
}

TEST(LoadPicture, decodesEveryKindOfBitmapToItsDrawablePart)
{
    for (const BitmapCase& bitmap : bitmapCases()) {
        SCOPED_TRACE(bitmap.name);
        PictureFolder folder;
        folder.write("pictures/3.bmp", bitmap.file);
        Image image;
        image.width = image.height = bitmap.imageSize;
        ASSERT_EQ(loadFails(image, "pictures\\3.bmp"), std::nullopt);
        Picture& picture = *image.picture;
        EXPECT_EQ(picture.naturalWidth(), bitmap.naturalWidth);
        EXPECT_EQ(picture.naturalHeight(), bitmap.naturalHeight);
        EXPECT_EQ(picture.prepareForDrawing(), std::nullopt);
        const Bitmap& drawable = picture.drawable();
        ASSERT_EQ(drawable.width, std::min(bitmap.naturalWidth, bitmap.imageSize));
        ASSERT_EQ(drawable.height, std::min(bitmap.naturalHeight, bitmap.imageSize));
        for (int y = 0; y < drawable.height; ++y)
            for (int x = 0; x < drawable.width; ++x)
                ASSERT_EQ(drawable.at(x, y), opaque(bitmap.expected(x, y))) << x << ", " << y;
    }
}

// ---------------------------------------------------------------------------------------------
// JPEG: the header at load, the pixels at the first drawing.

// Within the loss of quality 95 of a smooth picture.
void expectClose(std::uint32_t actual, std::uint32_t expected, int x, int y)
{
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>(actual >> shift & 0xFF);
        const int e = static_cast<int>(expected >> shift & 0xFF);
        ASSERT_NEAR(a, e, 10) << "at " << x << ", " << y << " channel shift " << shift;
    }
    ASSERT_EQ(actual >> 24, 0xFFu);
}

struct JpegCase {
    const char* name;
    std::string file;
    int naturalWidth;
    int naturalHeight;
    std::vector<std::uint8_t> samples; // the picture encoded, for a close comparison
    int components;
    int imageSize = 64;
};

std::vector<JpegCase> jpegCases()
{
    return {
        {"colour", rgbJpeg(64, 64), 64, 64, smoothRgb(64, 64), 3},
        {"odd size", rgbJpeg(37, 29), 37, 29, smoothRgb(37, 29), 3},
        {"grayscale", grayJpeg(50, 40), 50, 40, smoothGray(50, 40), 1},
        {"progressive", rgbJpeg(64, 64, true), 64, 64, smoothRgb(64, 64), 3},
        {"100 x 100 keeps its top-left 64 x 64", rgbJpeg(100, 100), 100, 100, smoothRgb(100, 100), 3},
        {"progressive 100 x 100", rgbJpeg(100, 100, true), 100, 100, smoothRgb(100, 100), 3},
        {"32 x 32 covers a quarter", rgbJpeg(32, 32), 32, 32, smoothRgb(32, 32), 3},
        {"Image04 keeps 65 x 65", rgbJpeg(300, 200), 300, 200, smoothRgb(300, 200), 3, 65},
        {"tall gray", grayJpeg(64, 500), 64, 500, smoothGray(64, 500), 1},
    };
}

// Cropping and skipping never change a drawn pixel: the drawable part is exactly the top-left
// corner of libjpeg's whole decoding, and close to the picture encoded.
TEST(LoadPicture, decodesJpegsAtTheFirstDrawingToTheirDrawablePart)
{
    for (const JpegCase& jpeg : jpegCases()) {
        SCOPED_TRACE(jpeg.name);
        PictureFolder folder;
        folder.write("pictures/2.jpg", jpeg.file);
        Image image;
        image.width = image.height = jpeg.imageSize;
        ASSERT_EQ(loadFails(image, "pictures\\2.jpg"), std::nullopt);
        Picture& picture = *image.picture;
        EXPECT_EQ(picture.naturalWidth(), jpeg.naturalWidth);
        EXPECT_EQ(picture.naturalHeight(), jpeg.naturalHeight);
        EXPECT_EQ(picture.drawable().width, 0) << "decoded before the first drawing";
        EXPECT_EQ(picture.prepareForDrawing(), std::nullopt);

        const Bitmap& drawable = picture.drawable();
        ASSERT_EQ(drawable.width, std::min(jpeg.naturalWidth, jpeg.imageSize));
        ASSERT_EQ(drawable.height, std::min(jpeg.naturalHeight, jpeg.imageSize));
        const Bitmap whole = testing::decodeJpegWhole(jpeg.file);
        for (int y = 0; y < drawable.height; ++y)
            for (int x = 0; x < drawable.width; ++x) {
                ASSERT_EQ(drawable.at(x, y), whole.at(x, y)) << x << ", " << y;
                const std::size_t at = static_cast<std::size_t>((y * jpeg.naturalWidth + x) * jpeg.components);
                const std::uint32_t red = jpeg.samples[at];
                const std::uint32_t green = jpeg.samples[at + (jpeg.components == 3 ? 1 : 0)];
                const std::uint32_t blue = jpeg.samples[at + (jpeg.components == 3 ? 2 : 0)];
                expectClose(drawable.at(x, y), red << 16 | green << 8 | blue, x, y);
            }
        EXPECT_EQ(picture.prepareForDrawing(), std::nullopt);
    }
}

// Four-component JPEGs hold inks, stored inverted as Adobe's programs write them.
TEST(LoadPicture, convertsCmykJpegsToColours)
{
    const std::uint32_t colours[4] = {0xFF0000, 0x00FF00, 0x2040C0, 0xFFFFFF};
    std::vector<std::uint8_t> inks;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const std::uint32_t colour = colours[(y / 16) * 2 + x / 16];
            const std::uint8_t red = colour >> 16 & 0xFF, green = colour >> 8 & 0xFF, blue = colour & 0xFF;
            const std::uint8_t most = std::max({red, green, blue});
            // Inverted inks: 255 - cyan = red scaled by black, and so on.
            const auto part = [&](std::uint8_t c) { return static_cast<std::uint8_t>(most == 0 ? 0 : c * 255 / most); };
            inks.insert(inks.end(), {part(red), part(green), part(blue), most});
        }
    PictureFolder folder;
    folder.write("pictures/1/3.jpg", testing::encodeJpeg(32, 32, 4, JCS_CMYK, inks, false));
    Image image;
    loadPictureFromFile(image, "pictures\\1\\3.jpg");
    EXPECT_EQ(image.picture->prepareForDrawing(), std::nullopt);
    const Bitmap& drawable = image.picture->drawable();
    ASSERT_EQ(drawable.width, 32);
    ASSERT_EQ(drawable.height, 32);
    for (int y : {4, 27})
        for (int x : {4, 27})
            expectClose(drawable.at(x, y), colours[(y / 16) * 2 + x / 16], x, y);
}

// Damage after a sound header: a second start-of-scan inside the data of a one-scan file.
std::string withScanInserted(std::string file, double where)
{
    const std::size_t dataStart = file.rfind("\xFF\xDA") + 2 + 10; // after a 1-component SOS
    std::size_t at = dataStart + static_cast<std::size_t>(static_cast<double>(file.size() - dataStart) * where);
    while (file[at - 1] == '\xFF')
        ++at;
    return file.insert(at, std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10));
}

// The whole data is read even when only the top of the picture is drawn, so damage far below
// the drawn rows still fails; each image holding the file reports it once, shows what was
// decoded, and is not decoded again.
TEST(LoadPicture, reportsDamagedJpegDataAtTheFirstDrawingOncePerImage)
{
    const std::string sound = grayJpeg(64, 400);
    const std::string damaged = withScanInserted(sound, 0.8);
    PictureFolder folder;
    folder.write("pictures/1/5.jpg", damaged);

    Image first;
    Image second;
    ASSERT_EQ(loadFails(first, "pictures\\1\\5.jpg"), std::nullopt);
    ASSERT_EQ(loadFails(second, "pictures\\1\\5.jpg"), std::nullopt);
    EXPECT_EQ(first.picture->naturalHeight(), 400);
    for (Image* image : {&first, &second}) {
        EXPECT_EQ(image->picture->prepareForDrawing(), jpegError(JERR_EOI_EXPECTED));
        EXPECT_EQ(image->picture->prepareForDrawing(), std::nullopt);
        const Bitmap& drawable = image->picture->drawable();
        ASSERT_EQ(drawable.width, 64);
        ASSERT_EQ(drawable.height, 64); // the damage lies below what is drawn
        const Bitmap whole = testing::decodeJpegWhole(sound);
        for (int y = 0; y < 64; y += 9)
            for (int x = 0; x < 64; x += 7)
                EXPECT_EQ(drawable.at(x, y), whole.at(x, y)) << x << ", " << y;
    }
}

// A JPEG file is read up to the end of its image, in reads that grow with what was read; what
// lies across the end of a read is read as libjpeg reads it. Before the picture's own markers
// stand a comment, bytes that are no marker (which libjpeg passes over), fill bytes and a
// comment holding end-of-image marks, placed across the end of each of the first reads in
// turn: damage at the very end of the large picture's data is still found at the first
// drawing, and the bytes after the image's end are never needed.
TEST(LoadPicture, readsAJpegUpToTheEndOfItsImageWhereverItsReadsEnd)
{
    std::vector<std::uint8_t> noise(512 * 1024);
    std::uint32_t state = 2026;
    for (std::uint8_t& sample : noise) {
        state = state * 1664525u + 1013904223u;
        sample = static_cast<std::uint8_t>(state >> 24);
    }
    const std::string damaged =
        withScanInserted(testing::encodeJpeg(512, 1024, 1, JCS_GRAYSCALE, noise, false), 0.999);
    ASSERT_GT(damaged.size(), std::size_t{300} << 10); // beyond the largest single read
    const auto comment = [](std::size_t length, const std::string& text) {
        // Its length counts its two length bytes.
        return std::string("\xFF\xFE", 2) + static_cast<char>((length + 2) >> 8) +
               static_cast<char>((length + 2) & 0xFF) + text + std::string(length - text.size(), 'c');
    };
    for (std::size_t boundary : {16384, 32768, 65536}) {
        for (std::size_t at = boundary - 22; at <= boundary + 1; ++at) {
            SCOPED_TRACE(std::to_string(boundary) + ", " + std::to_string(at));
            const std::string file = damaged.substr(0, 2) + comment(at - 6, "") + std::string(14, 'g') +
                                     "\xFF\xFF" + comment(4, "\xFF\xD9\xFF\xD9") + damaged.substr(2) +
                                     "\xFF\xD8 and what follows the image";
            PictureFolder folder;
            folder.write("pictures/1/6.jpg", file);
            Image image;
            ASSERT_EQ(loadFails(image, "pictures\\1\\6.jpg"), std::nullopt);
            EXPECT_EQ(image.picture->prepareForDrawing(), jpegError(JERR_EOI_EXPECTED));
        }
    }
}

// Damage in a later scan of a progressive file stops decoding before any row is out: the
// image shows nothing.
TEST(LoadPicture, showsNothingOfAProgressiveJpegWhoseLaterScanIsDamaged)
{
    std::string file = rgbJpeg(64, 64, true);
    // The second scan's spectral selection made impossible (start after end).
    const std::size_t first = file.find("\xFF\xDA");
    const std::size_t second = file.find("\xFF\xDA", first + 2);
    ASSERT_NE(second, std::string::npos);
    const std::size_t components = static_cast<unsigned char>(file[second + 4]);
    file[second + 5 + 2 * components] = 9;     // Ss
    file[second + 5 + 2 * components + 1] = 2; // Se
    PictureFolder folder;
    folder.write("pictures/2.jpg", file);
    Image image;
    ASSERT_EQ(loadFails(image, "pictures\\2.jpg"), std::nullopt);
    EXPECT_EQ(image.picture->prepareForDrawing(), jpegError(JERR_BAD_PROGRESSION));
    EXPECT_EQ(image.picture->prepareForDrawing(), std::nullopt);
    EXPECT_EQ(image.picture->drawable().height, 0);
}

// A cut file is not an error: libjpeg supplies the end, and the missing part draws grey.
TEST(LoadPicture, drawsTheDecodablePartOfACutJpegWithoutMessage)
{
    const std::string whole = rgbJpeg(64, 64);
    PictureFolder folder;
    const std::size_t dataStart = whole.find("\xFF\xDA") + 2 + 12; // a 3-component scan
    folder.write("pictures/2.jpg", whole.substr(0, dataStart + (whole.size() - dataStart) / 2));
    Image image;
    ASSERT_EQ(loadFails(image, "pictures\\2.jpg"), std::nullopt);
    EXPECT_EQ(image.picture->prepareForDrawing(), std::nullopt);
    const Bitmap& drawable = image.picture->drawable();
    ASSERT_EQ(drawable.height, 64);
    EXPECT_EQ(drawable.at(3, 3), testing::decodeJpegWhole(whole).at(3, 3));
}

// The frame header of a JPEG made to declare another size, its data unchanged.
std::string declaringSize(std::string file, int width, int height)
{
    std::size_t frame = file.find("\xFF\xC0");
    if (frame == std::string::npos)
        frame = file.find("\xFF\xC2");
    file[frame + 5] = static_cast<char>(height >> 8);
    file[frame + 6] = static_cast<char>(height & 0xFF);
    file[frame + 7] = static_cast<char>(width >> 8);
    file[frame + 8] = static_cast<char>(width & 0xFF);
    return file;
}

// A picture declaring 65500 × 65500 over the data of a small one: its data ends (at its end,
// at a marker inside it, or cut), the rest decodes from nothing, and libjpeg is not made to
// walk through four thousand million pixels of nothing to find that out.
TEST(LoadPicture, drawsAHugeJpegWhoseDataEndsEarlyAtOnce)
{
    const std::string small = grayJpeg(64, 64);
    const std::string huge = declaringSize(small, 65500, 65500);
    const std::size_t data = huge.find("\xFF\xDA") + 2 + 8;
    const std::pair<const char*, std::string> cases[] = {
        {"ends with its end-of-image mark", huge},
        {"cut", huge.substr(0, huge.size() - 20)},
        {"a comment inside the data", std::string(huge).insert(data + 30, std::string("\xFF\xFE\x00\x04zz", 6))},
        {"a stray restart marker", std::string(huge).insert(data + 30, std::string("\xFF\xD3", 2))},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        PictureFolder folder;
        folder.write("pictures/2.jpg", file);
        Image image;
        ASSERT_EQ(loadFails(image, "pictures\\2.jpg"), std::nullopt);
        EXPECT_EQ(image.picture->naturalWidth(), 65500);
        EXPECT_EQ(image.picture->prepareForDrawing(), std::nullopt);
        EXPECT_EQ(image.picture->drawable().width, 64);
        EXPECT_EQ(image.picture->drawable().height, 64);
    }
}

// Every scan of a progressive file goes over the whole picture; one with scans past all
// reason fails as damaged instead of keeping the program busy.
TEST(LoadPicture, failsAProgressiveJpegWithScansPastAllReason)
{
    std::string file = testing::encodeJpeg(512, 512, 1, JCS_GRAYSCALE, smoothGray(512, 512), true);
    const std::size_t first = file.find("\xFF\xDA");
    const std::size_t second = file.find("\xFF\xDA", first + 2);
    const std::size_t third = file.find("\xFF\xDA", second + 2);
    const std::string scanHeader = file.substr(third, 10); // a one-component scan, no data
    file.resize(file.size() - 2);
    for (int i = 0; i < 1100; ++i)
        file += scanHeader;
    file += "\xFF\xD9";
    PictureFolder folder;
    folder.write("pictures/1/2.jpg", file);
    Image image;
    ASSERT_EQ(loadFails(image, "pictures\\1\\2.jpg"), std::nullopt);
    EXPECT_EQ(image.picture->prepareForDrawing(), jpegError(JERR_BAD_PROGRESSION));
}

// The game's own fourteen pictures, under the names the deal and the chooser load.
TEST(ShippedPictures, areFourteenCardSizedPicturesThatDrawWithoutMessage)
{
    PictureFolder folder;
    std::filesystem::copy(LUMORA_DATA_DIR "/pictures", "pictures",
                          std::filesystem::copy_options::recursive);
    const char* paths[] = {
        "pictures\\2.jpg", "pictures\\3.bmp", "pictures\\4.bmp", "pictures\\5.bmp",
        "pictures\\6.bmp", "pictures\\7.bmp", "pictures\\8.bmp", "pictures\\9.bmp",
        "pictures\\1\\1.jpg", "pictures\\1\\2.jpg", "pictures\\1\\3.jpg",
        "pictures\\1\\4.jpg", "pictures\\1\\5.jpg", "pictures\\1\\6.jpg",
    };
    std::vector<std::vector<std::uint32_t>> seen;
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        Image image;
        ASSERT_EQ(loadFails(image, path), std::nullopt);
        EXPECT_EQ(image.picture->naturalWidth(), 64);
        EXPECT_EQ(image.picture->naturalHeight(), 64);
        EXPECT_EQ(image.picture->prepareForDrawing(), std::nullopt);
        const Bitmap& drawable = image.picture->drawable();
        EXPECT_EQ(drawable.width * drawable.height, 64 * 64);
        for (const std::vector<std::uint32_t>& other : seen)
            EXPECT_NE(drawable.pixels, other);
        seen.push_back(drawable.pixels);
    }
}

} // namespace
} // namespace lumora
