// A temporary play folder for the chooser's tests.
#include "logic/dialogs_test_folder.h"

#include "board/files.h"
#include "dialogs/chooser.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include <jpeglib.h>

namespace lumora::testing {

namespace fs = std::filesystem;

namespace {

// Appends the low `size` bytes of the value, least significant first, as bitmap headers store
// numbers: 64 in four bytes becomes 40 00 00 00 in hex. The size must not exceed 4, the width of
// the value.
void putLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// A plain 64 x 64 bitmap, 24 bits per pixel.
std::string plainBitmap()
{
    // Bitmap rows are padded to a multiple of four bytes; 64 * 3 = 192 already is one, so the
    // pixels need no padding.
    const std::uint32_t pixelBytes = 64 * 64 * 3;
    std::string bytes = "BM";
    // The pixels follow a 14-byte file header and a 40-byte info header, hence 54.
    putLittleEndian(bytes, 54 + pixelBytes, 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 54, 4);
    putLittleEndian(bytes, 40, 4); // the info header: size, width, height, planes, bits
    putLittleEndian(bytes, 64, 4);
    putLittleEndian(bytes, 64, 4);
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, 24, 2);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, pixelBytes, 4);
    for (int i = 0; i < 4; ++i)
        putLittleEndian(bytes, 0, 4);
    bytes.append(pixelBytes, '\x60');
    return bytes;
}

// A plain grey JPEG of the given size.
std::string plainJpeg(int width, int height)
{
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows, so pointer and size are
    // final only after jpeg_finish_compress, and the buffer is ours to free.
    jpeg_mem_dest(&compressor, &buffer, &size);
    compressor.image_width = static_cast<JDIMENSION>(width);
    compressor.image_height = static_cast<JDIMENSION>(height);
    compressor.input_components = 1;
    compressor.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on in_color_space, so it has to be set before this call.
    jpeg_set_defaults(&compressor);
    jpeg_start_compress(&compressor, TRUE);
    std::string row(static_cast<std::size_t>(width), '\x90');
    // Each write advances next_scanline, which ends the loop; the same grey row serves for the
    // whole height.
    while (compressor.next_scanline < compressor.image_height) {
        JSAMPROW rows[] = {reinterpret_cast<JSAMPLE*>(row.data())};
        jpeg_write_scanlines(&compressor, rows, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

void writeFile(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

BackPictureFolder::BackPictureFolder() : previous_(fs::current_path())
{
    std::random_device entropy;
    root = fs::temp_directory_path() / ("lumora-backs-" + std::to_string(entropy()));
    fs::create_directories(root);
    // The records table, which New game judges before it deals.
    fs::copy(fs::path(LUMORA_DATA_DIR) / "source", root / "source", fs::copy_options::recursive);
    for (int n = 1; n <= BackCount; ++n)
        writeJpeg(backPicturePath(n), backWidth(n), 64);
    writeFile(root / "pictures" / "2.jpg", plainJpeg(64, 64));
    for (int n = 3; n <= 9; ++n)
        writeFile(root / "pictures" / (std::to_string(n) + ".bmp"), plainBitmap());
    // Done last: if an earlier step throws, the destructor does not run, and the process is still
    // in its previous folder.
    fs::current_path(root);
}

BackPictureFolder::~BackPictureFolder()
{
    // The error-code overloads keep a failed cleanup from throwing out of the destructor. The
    // folder is left before it is deleted, since some systems refuse to remove the current one.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(root, ignored);
}

// A file that does not exist is no error here: fs::remove then only returns false.
void BackPictureFolder::remove(const std::string& path) const { fs::remove(root / hostPath(path)); }

void BackPictureFolder::writeJpeg(const std::string& path, int width, int height) const
{
    writeFile(root / hostPath(path), plainJpeg(width, height));
}

} // namespace lumora::testing
