// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows bitmap reader. Every size, offset and count of the file is checked against the
// file's length before it is used, in 64-bit arithmetic. Only what the drawable part needs is
// read: the headers, the colour table, and of uncompressed pixel data the drawable rows' first
// bytes; run-length data is walked from its start. What is allocated is a window of the file
// and the drawable part, at most the size of the image.
#include "board/bmp_reader.h"

#include "board/failure.h"
#include "board/picture_decoded.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace lumora {
namespace {

constexpr std::uint64_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;  // OS/2 1.x BITMAPCOREHEADER
constexpr std::uint32_t InfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr std::uint32_t InfoV2HeaderSize = 52; // the first header that holds the masks itself

enum Compression : std::uint32_t {
    Rgb = 0,
    Rle8 = 1,
    Rle4 = 2,
    BitFields = 3,
    AlphaBitFields = 6,
};

constexpr std::uint32_t Black = 0xFF000000u;

// The headers' fields all lie in the first bytes: the file header, the first 40 bytes of the
// bitmap header and the masks after them.
constexpr std::size_t HeadBytes = FileHeaderSize + InfoV2HeaderSize + 4;

// What one read of the file brings: a card-sized file whole, a few rows of a large one.
constexpr std::size_t WindowBytes = std::size_t{16} << 10;

[[noreturn]] void failStreamRead() { throw Failure("Stream read error"); }
[[noreturn]] void failNotValid() { throw Failure("Bitmap image is not valid"); }

// The bytes the reader asks for, read a window at a time. No window reaches past the file's
// end, so that a read past it shows as one past the window's memory.
class Window {
public:
    explicit Window(PictureSource& source) : source_(source) {}

    // `length` bytes from `offset`, which the headers put inside the file; valid until the next
    // call. A file that has lost them since it was opened ends inside its data.
    const unsigned char* bytes(std::uint64_t offset, std::size_t length)
    {
        if (offset < start_ || offset - start_ > filled_ || filled_ - (offset - start_) < length) {
            const std::uint64_t there = offset < source_.size() ? source_.size() - offset : 0;
            if (there < length)
                failStreamRead();
            const auto wanted = static_cast<std::size_t>(
                std::min<std::uint64_t>(std::max(length, WindowBytes), there));
            buffer_ = std::make_unique_for_overwrite<unsigned char[]>(wanted);
            start_ = offset;
            filled_ = source_.readAt(offset, reinterpret_cast<char*>(buffer_.get()), wanted);
            if (filled_ < length)
                failStreamRead();
        }
        return buffer_.get() + (offset - start_);
    }

private:
    PictureSource& source_;
    std::unique_ptr<unsigned char[]> buffer_;
    std::uint64_t start_ = 0;
    std::size_t filled_ = 0;
};

// Little-endian fields; the caller has checked that they lie inside the file.
std::uint32_t byteAt(std::string_view file, std::uint64_t at)
{
    return static_cast<unsigned char>(file[static_cast<std::size_t>(at)]);
}
std::uint32_t u16At(std::string_view file, std::uint64_t at)
{
    return byteAt(file, at) | byteAt(file, at + 1) << 8;
}
std::uint32_t u32At(std::string_view file, std::uint64_t at)
{
    return u16At(file, at) | u16At(file, at + 2) << 16;
}

std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return Black | red << 16 | green << 8 | blue;
}

// One colour channel of a 16- or 32-bit pixel, widened or narrowed to 8 bits the way the
// desktop does it: fewer bits are repeated (5 bits abcde become abcdeabc), more are cut.
class Channel {
public:
    explicit Channel(std::uint32_t mask)
        : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)),
          bits_(mask == 0 ? 0 : static_cast<int>(std::bit_width(mask >> shift_)))
    {
    }

    std::uint32_t of(std::uint32_t pixel) const
    {
        if (bits_ == 0)
            return 0;
        const std::uint32_t value = (pixel & mask_) >> shift_;
        if (bits_ >= 8)
            return value >> (bits_ - 8);
        std::uint32_t wide = 0;
        int filled = 0;
        while (filled < 8) {
            wide = wide << bits_ | value;
            filled += bits_;
        }
        return wide >> (filled - 8);
    }

private:
    std::uint32_t mask_;
    int shift_;
    int bits_;
};

struct Masks {
    Channel red;
    Channel green;
    Channel blue;

    std::uint32_t colourOf(std::uint32_t pixel) const
    {
        return rgb(red.of(pixel), green.of(pixel), blue.of(pixel));
    }
};

// What the headers say, checked.
struct Layout {
    std::uint64_t width = 0;
    std::uint64_t height = 0; // rows, whichever way they run
    bool topDown = false;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = Rgb;
    std::uint32_t masks[3] = {};
    std::uint64_t tableStart = 0;
    std::uint64_t tableEntries = 0;
    std::uint64_t tableEntrySize = 4;
    std::uint64_t pixelStart = 0;
    std::uint64_t pixelBytes = 0; // RLE data length as declared, 0 when undeclared
};

// `file` holds the first bytes of a file of `size` bytes: all of them, or HeadBytes.
Layout readLayout(std::string_view file, std::uint64_t size)
{
    if (size < FileHeaderSize)
        failStreamRead();
    if (file[0] != 'B' || file[1] != 'M')
        failNotValid();
    const std::uint64_t pixelOffset = u32At(file, 10);

    if (size < FileHeaderSize + 4)
        failStreamRead();
    const std::uint64_t headerSize = u32At(file, FileHeaderSize);
    if (headerSize != CoreHeaderSize && headerSize < InfoHeaderSize)
        failNotValid();
    if (size < FileHeaderSize + headerSize)
        failStreamRead();
    const std::uint64_t header = FileHeaderSize;
    std::uint64_t headerEnd = FileHeaderSize + headerSize;

    Layout layout;
    std::uint64_t coloursUsed = 0;
    if (headerSize == CoreHeaderSize) {
        layout.width = u16At(file, header + 4);
        layout.height = u16At(file, header + 6);
        layout.bitsPerPixel = u16At(file, header + 10);
        layout.tableEntrySize = 3;
        if (layout.width == 0 || layout.height == 0)
            failNotValid();
    } else {
        const auto width = static_cast<std::int32_t>(u32At(file, header + 4));
        const auto height = static_cast<std::int32_t>(u32At(file, header + 8));
        if (width <= 0 || height == 0 || height == INT32_MIN)
            failNotValid();
        layout.width = static_cast<std::uint64_t>(width);
        layout.topDown = height < 0;
        layout.height = static_cast<std::uint64_t>(height < 0 ? -std::int64_t{height} : height);
        layout.bitsPerPixel = u16At(file, header + 14);
        layout.compression = u32At(file, header + 16);
        layout.pixelBytes = u32At(file, header + 20);
        coloursUsed = u32At(file, header + 32);
    }

    const std::uint32_t bits = layout.bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        failNotValid();
    switch (layout.compression) {
    case Rgb:
        break;
    case Rle8:
    case Rle4:
        if (bits != (layout.compression == Rle8 ? 8u : 4u) || layout.topDown)
            failNotValid();
        break;
    case BitFields:
    case AlphaBitFields: {
        if (bits != 16 && bits != 32)
            failNotValid();
        // The masks follow a Windows 3 header; later headers hold them.
        std::uint64_t masksAt = header + InfoHeaderSize;
        if (headerSize < InfoV2HeaderSize) {
            headerEnd += layout.compression == AlphaBitFields ? 16 : 12;
            if (size < headerEnd)
                failStreamRead();
        }
        for (std::uint32_t& mask : layout.masks) {
            mask = u32At(file, masksAt);
            masksAt += 4;
        }
        break;
    }
    default:
        failNotValid();
    }

    layout.tableStart = headerEnd;
    layout.tableEntries = coloursUsed != 0 || bits > 8 ? coloursUsed : std::uint64_t{1} << bits;
    const std::uint64_t tableEnd = headerEnd + layout.tableEntries * layout.tableEntrySize;
    if (tableEnd > size)
        failStreamRead();
    // Writers that leave the offset 0 (or point it into the headers) mean "after the table".
    layout.pixelStart = pixelOffset >= headerEnd ? pixelOffset : tableEnd;
    if (layout.pixelStart > size)
        failStreamRead();
    return layout;
}

// Colour table entries are blue, green, red (and a reserved byte).
std::array<std::uint32_t, 256> readPalette(Window& file, const Layout& layout)
{
    std::array<std::uint32_t, 256> palette;
    palette.fill(Black);
    const std::uint64_t entries = std::min<std::uint64_t>(layout.tableEntries, palette.size());
    if (entries == 0)
        return palette;
    const unsigned char* table = file.bytes(
        layout.tableStart, static_cast<std::size_t>(entries * layout.tableEntrySize));
    for (std::uint64_t index = 0; index < entries; ++index) {
        const unsigned char* entry = table + index * layout.tableEntrySize;
        palette[index] = rgb(entry[2], entry[1], entry[0]);
    }
    return palette;
}

Masks masksOf(const Layout& layout)
{
    if (layout.compression == BitFields || layout.compression == AlphaBitFields)
        return {Channel(layout.masks[0]), Channel(layout.masks[1]), Channel(layout.masks[2])};
    if (layout.bitsPerPixel == 16)
        return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
    return {Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF)};
}

// Uncompressed rows, each padded to four bytes; only the drawable rows and columns are read,
// in the order they lie in the file.
void readUncompressed(Window& file, std::uint64_t size, const Layout& layout, Bitmap& bitmap)
{
    const std::uint64_t stride = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
    if (layout.height > (size - layout.pixelStart) / stride)
        failStreamRead();

    const std::array<std::uint32_t, 256> palette = readPalette(file, layout);
    const Masks masks = masksOf(layout);
    const auto width = static_cast<std::size_t>(bitmap.width);
    const auto rowBytes = static_cast<std::size_t>((width * layout.bitsPerPixel + 7) / 8);
    for (int row = 0; row < bitmap.height; ++row) {
        const int y = layout.topDown ? row : bitmap.height - 1 - row;
        const std::uint64_t fileRow = layout.topDown ? static_cast<std::uint64_t>(y)
                                                     : layout.height - 1 - static_cast<std::uint64_t>(y);
        const unsigned char* in = file.bytes(layout.pixelStart + fileRow * stride, rowBytes);
        std::uint32_t* out = &bitmap.pixels[static_cast<std::size_t>(y) * width];
        switch (layout.bitsPerPixel) {
        case 1:
            for (std::size_t x = 0; x < width; ++x)
                out[x] = palette[in[x / 8] >> (7 - x % 8) & 1];
            break;
        case 4:
            for (std::size_t x = 0; x < width; ++x)
                out[x] = palette[in[x / 2] >> (x % 2 == 0 ? 4 : 0) & 0xF];
            break;
        case 8:
            for (std::size_t x = 0; x < width; ++x)
                out[x] = palette[in[x]];
            break;
        case 16:
            for (std::size_t x = 0; x < width; ++x)
                out[x] = masks.colourOf(std::uint32_t{in[2 * x]} | std::uint32_t{in[2 * x + 1]} << 8);
            break;
        case 24: {
            std::size_t x = 0;
            if constexpr (std::endian::native == std::endian::little) {
                // Four pixels from three 32-bit words: B0 G0 R0 B1 | G1 R1 B2 G2 | R2 B3 G3 R3.
                for (; x + 4 <= width; x += 4, in += 12) {
                    std::uint32_t word[3];
                    std::memcpy(word, in, sizeof word);
                    out[x] = Black | word[0];
                    out[x + 1] = Black | word[0] >> 24 | word[1] << 8;
                    out[x + 2] = Black | word[1] >> 16 | word[2] << 16;
                    out[x + 3] = Black | word[2] >> 8;
                }
            }
            for (; x < width; ++x, in += 3)
                out[x] = rgb(in[2], in[1], in[0]);
            break;
        }
        default:
            for (std::size_t x = 0; x < width; ++x, in += 4)
                out[x] = masks.colourOf(std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 |
                                        std::uint32_t{in[2]} << 16 | std::uint32_t{in[3]} << 24);
            break;
        }
    }
}

// RLE8 and RLE4: runs and absolute stretches, end of line, delta, end of bitmap. Pixels the
// data never sets stay black; pixels outside the picture are dropped. Every command takes at
// least two bytes, so the walk ends with the data, or after MaxRunLengthBytes of it.
void readRunLength(Window& file, std::uint64_t size, const Layout& layout, Bitmap& bitmap)
{
    std::uint64_t end = size;
    if (layout.pixelBytes != 0) {
        if (layout.pixelBytes > end - layout.pixelStart)
            failStreamRead();
        end = layout.pixelStart + layout.pixelBytes;
    }
    const std::array<std::uint32_t, 256> palette = readPalette(file, layout);
    const bool nibbles = layout.compression == Rle4;

    std::uint64_t x = 0;
    std::uint64_t row = 0; // counted from the bottom
    auto put = [&](std::uint32_t index) {
        if (row < layout.height && x < static_cast<std::uint64_t>(bitmap.width)) {
            const std::uint64_t y = layout.height - 1 - row;
            if (y < static_cast<std::uint64_t>(bitmap.height))
                bitmap.pixels[static_cast<std::size_t>(y * static_cast<std::uint64_t>(bitmap.width) + x)] =
                    palette[index];
        }
        ++x;
    };

    std::uint64_t at = layout.pixelStart;
    while (row < layout.height) {
        if (end - at < 2 || at - layout.pixelStart >= MaxRunLengthBytes)
            return; // the data ends without its end-of-bitmap mark: what is set stays
        const unsigned char* command = file.bytes(at, 2);
        const std::uint32_t count = command[0];
        const std::uint32_t value = command[1];
        at += 2;
        if (count > 0) {
            for (std::uint32_t i = 0; i < count; ++i)
                put(nibbles ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value);
        } else if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            if (end - at < 2)
                failStreamRead();
            const unsigned char* delta = file.bytes(at, 2);
            x += delta[0];
            row += delta[1];
            at += 2;
        } else {
            const std::uint64_t bytes = nibbles ? (value + 1) / 2 : value;
            const std::uint64_t padded = (bytes + 1) / 2 * 2;
            if (end - at < padded)
                failStreamRead();
            const unsigned char* stretch = file.bytes(at, static_cast<std::size_t>(bytes));
            for (std::uint32_t i = 0; i < value; ++i) {
                const std::uint32_t byte = stretch[nibbles ? i / 2 : i];
                put(nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 0xF) : byte);
            }
            at += padded;
        }
    }
}

} // namespace

std::unique_ptr<Picture> readBmpPicture(PictureSource& source, DrawableLimit limit)
{
    const std::uint64_t size = source.size();
    if (size == 0)
        return std::make_unique<DecodedPicture>(0, 0, Bitmap{});
    Window file(source);
    const auto headBytes = static_cast<std::size_t>(std::min<std::uint64_t>(size, HeadBytes));
    const Layout layout = readLayout(
        std::string(reinterpret_cast<const char*>(file.bytes(0, headBytes)), headBytes), size);

    // The widths fit in 32 bits and the limits are small, so the drawable part is small too.
    Bitmap bitmap;
    bitmap.width = static_cast<int>(std::min<std::uint64_t>(layout.width, static_cast<std::uint64_t>(std::max(limit.width, 0))));
    bitmap.height = static_cast<int>(std::min<std::uint64_t>(layout.height, static_cast<std::uint64_t>(std::max(limit.height, 0))));
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), Black);

    if (layout.compression == Rle8 || layout.compression == Rle4)
        readRunLength(file, size, layout, bitmap);
    else
        readUncompressed(file, size, layout, bitmap);
    return std::make_unique<DecodedPicture>(static_cast<int>(layout.width),
                                            static_cast<int>(layout.height), std::move(bitmap));
}

} // namespace lumora
