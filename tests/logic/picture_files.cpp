// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small writers of picture files for the picture tests.
#include "picture_files.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace lumora::testing {

// The previous directory is saved before the body moves the process into the new folder. The
// current directory is process-wide, so objects whose lives overlap must end in reverse order.
PictureFolder::PictureFolder() : previous_(std::filesystem::current_path())
{
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("lumora-pictures-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
}

PictureFolder::~PictureFolder()
{
    // Moves out before the removal, so the process is not left in a deleted directory. The
    // error_code form of remove_all reports failure without throwing, and a folder that cannot be
    // removed is simply left.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void PictureFolder::write(const std::string& path, std::string_view bytes) const
{
    const std::filesystem::path file = folder_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// Low byte first, whatever the host's byte order; bits above the sixteenth are dropped. 0x1234
// becomes 34 12.
void put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

} // namespace

// Nothing is checked for agreement: size, depth and colour count go out as declared over whatever
// pixels holds, so a test can build a broken file. The header and palette are gathered in a string
// of their own first because the file header needs their length.
std::string BmpFile::write() const
{
    std::string header;
    // This header has 16-bit sizes and no fields for compression, image size or colours used, so
    // those members are ignored.
    if (headerSize == 12) {
        put32(header, 12);
        put16(header, static_cast<std::uint32_t>(width));
        put16(header, static_cast<std::uint32_t>(height));
        put16(header, 1);
        put16(header, bitsPerPixel);
    } else {
        put32(header, headerSize);
        put32(header, static_cast<std::uint32_t>(width));
        // A negative height wraps to its two's complement: -20 is stored as 0xFFFFFFEC.
        put32(header, static_cast<std::uint32_t>(height));
        put16(header, 1);
        put16(header, bitsPerPixel);
        put32(header, compression);
        put32(header, imageSize);
        put32(header, 2835); // 72 dots per inch
        put32(header, 2835);
        put32(header, coloursUsed);
        put32(header, 0);
        // The masks are part of these longer headers and are written whatever the compression;
        // they end at byte 52 and zeros fill the rest.
        if (headerSize > 40) {
            for (std::uint32_t mask : masks)
                put32(header, mask);
            header.resize(headerSize, '\0'); // alpha mask, colour space, gamma, intent...
        } else if (compression == 3) {
            for (std::uint32_t mask : masks)
                put32(header, mask);
        }
    }
    // Entries are stored blue, green, red, with a fourth zero byte except after the 12-byte
    // header.
    for (std::uint32_t colour : palette) {
        header += static_cast<char>(colour & 0xFF);
        header += static_cast<char>(colour >> 8 & 0xFF);
        header += static_cast<char>(colour >> 16 & 0xFF);
        if (headerSize != 12)
            header += '\0';
    }
    std::string file = "BM";
    // 14 is the length of the file header. A 40-byte header with 256 colours puts the pixels at 14
    // + 40 + 1024 = 1078.
    const auto offset = static_cast<std::uint32_t>(14 + header.size());
    put32(file, offset + static_cast<std::uint32_t>(pixels.size()));
    put32(file, 0);
    put32(file, offset);
    return file + header + pixels;
}

std::string packRows(int width, int rows, int bitsPerPixel,
                     const std::function<std::uint32_t(int, int)>& value)
{
    // Rounds up to whole 32-bit units: 21 pixels of 4 bits are 84 bits, (84 + 31) / 32 = 3 units,
    // 12 bytes.
    const auto stride = static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
    std::string data;
    for (int row = 0; row < rows; ++row) {
        std::string line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = value(x, row);
            const auto at = static_cast<std::size_t>(x);
            switch (bitsPerPixel) {
            case 1:
                // The leftmost pixel takes the highest bit: x = 9 lands in bit 6 of byte 1.
                line[at / 8] = static_cast<char>(line[at / 8] | (v & 1) << (7 - at % 8));
                break;
            case 4:
                line[at / 2] = static_cast<char>(line[at / 2] | (v & 0xF) << (at % 2 == 0 ? 4 : 0));
                break;
            case 8:
                line[at] = static_cast<char>(v);
                break;
            case 16:
                line[2 * at] = static_cast<char>(v & 0xFF);
                line[2 * at + 1] = static_cast<char>(v >> 8 & 0xFF);
                break;
            case 24:
                line[3 * at] = static_cast<char>(v & 0xFF);
                line[3 * at + 1] = static_cast<char>(v >> 8 & 0xFF);
                line[3 * at + 2] = static_cast<char>(v >> 16 & 0xFF);
                break;
            default:
                for (std::size_t i = 0; i < 4; ++i)
                    line[4 * at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
            }
        }
        data += line;
    }
    return data;
}

std::string encodeJpeg(int width, int height, int components, J_COLOR_SPACE space,
                       const std::vector<std::uint8_t>& samples, bool progressive, int quality)
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = static_cast<JDIMENSION>(width);
    encoder.image_height = static_cast<JDIMENSION>(height);
    encoder.input_components = components;
    encoder.in_color_space = space;
    // The defaults depend on in_color_space, so it is set first; quality and progression come
    // after, or the defaults would overwrite them.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&encoder);
    jpeg_start_compress(&encoder, TRUE);
    const auto stride = static_cast<std::size_t>(width * components);
    while (encoder.next_scanline < encoder.image_height) {
        auto* row = const_cast<JSAMPLE*>(samples.data() + encoder.next_scanline * stride);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    // libjpeg allocated the buffer, and its address and size are final only after
    // jpeg_finish_compress; the bytes are copied before it is freed.
    std::string file(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&encoder);
    std::free(buffer);
    return file;
}

Bitmap decodeJpegWhole(const std::string& file)
{
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&decoder, TRUE);
    // Set after jpeg_read_header, which picks its own default; RGB makes even a grey file give the
    // three bytes per pixel that row has room for.
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);
    Bitmap bitmap;
    bitmap.width = static_cast<int>(decoder.output_width);
    bitmap.height = static_cast<int>(decoder.output_height);
    std::vector<JSAMPLE> row(decoder.output_width * 3);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPLE* rows[] = {row.data()};
        jpeg_read_scanlines(&decoder, rows, 1);
        for (std::size_t x = 0; x < decoder.output_width; ++x)
            bitmap.pixels.push_back(0xFF000000u | std::uint32_t{row[3 * x]} << 16 |
                                    std::uint32_t{row[3 * x + 1]} << 8 | row[3 * x + 2]);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return bitmap;
}

} // namespace lumora::testing
