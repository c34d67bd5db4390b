// A temporary play folder for the game's tests.
#include "logic/game_play_folder.h"

#include "board/files.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include <jpeglib.h>

namespace lumora::testing {

namespace fs = std::filesystem;

const char* const gamePicturePaths[14] = {
    "pictures\\1\\1.jpg", "pictures\\1\\2.jpg", "pictures\\1\\3.jpg", "pictures\\1\\4.jpg",
    "pictures\\1\\5.jpg", "pictures\\1\\6.jpg", "pictures\\2.jpg",    "pictures\\3.bmp",
    "pictures\\4.bmp",    "pictures\\5.bmp",    "pictures\\6.bmp",    "pictures\\7.bmp",
    "pictures\\8.bmp",    "pictures\\9.bmp",
};

namespace {

// Low byte first whatever the host's byte order: 12342 (0x3036) in four bytes becomes 36 30 00 00.
void putLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// A plain grey 64 x 64 picture, 24 bits per pixel, bottom-up.
std::string standInBitmap()
{
    // A row takes 64 * 3 = 192 bytes, a multiple of four, so the rows need no BMP padding.
    const std::uint32_t pixelBytes = 64 * 64 * 3;
    std::string bytes = "BM";
    // File size: 14 bytes of file header, 40 of info header, then 12288 of pixels.
    putLittleEndian(bytes, 54 + pixelBytes, 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 54, 4);
    putLittleEndian(bytes, 40, 4);
    putLittleEndian(bytes, 64, 4);
    putLittleEndian(bytes, 64, 4);
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, 24, 2);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, pixelBytes, 4);
    // Resolution and palette counts, all zero, complete the 40-byte info header.
    for (int i = 0; i < 4; ++i)
        putLittleEndian(bytes, 0, 4);
    bytes.append(pixelBytes, '\x80');
    return bytes;
}

// A plain grey 64 x 64 JPEG.
std::string standInJpeg()
{
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    // The error handler must be set before jpeg_create_compress, which may already report through
    // it.
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    // Null and zero make jpeg_mem_dest allocate the buffer itself.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&compressor, &buffer, &size);
    compressor.image_width = 64;
    compressor.image_height = 64;
    compressor.input_components = 1;
    compressor.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on in_color_space, so it is set first.
    jpeg_set_defaults(&compressor);
    jpeg_start_compress(&compressor, TRUE);
    unsigned char row[64];
    for (unsigned char& pixel : row)
        pixel = 0x80;
    while (compressor.next_scanline < compressor.image_height) {
        JSAMPROW rows[] = {row};
        jpeg_write_scanlines(&compressor, rows, 1);
    }
    // Finishing flushes the last bytes and sets buffer and size, so they are read only afterwards.
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    // jpeg_destroy_compress leaves the output buffer to the caller.
    std::free(buffer);
    return bytes;
}

} // namespace

GamePlayFolder::GamePlayFolder() : previous_(fs::current_path())
{
    std::random_device entropy;
    root = fs::temp_directory_path() / ("lumora-game-" + std::to_string(entropy()));
    fs::create_directories(root);
    fs::copy(LUMORA_DATA_DIR, root, fs::copy_options::recursive);
    // While the shipped pictures are incomplete, plain stand-ins take the place of those missing.
    for (const char* path : gamePicturePaths) {
        const fs::path file = root / hostPath(path);
        if (fs::exists(file))
            continue;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, leaving the file complete.
        std::ofstream(file, std::ios::binary)
            << (file.extension() == ".bmp" ? standInBitmap() : standInJpeg());
    }
    // Changed last, so a relative data path still resolves against the old folder.
    fs::current_path(root);
}

GamePlayFolder::~GamePlayFolder()
{
    std::error_code ignored;
    // Step out first, since Windows will not delete a current folder; the error code keeps the
    // destructor from throwing.
    fs::current_path(previous_, ignored);
    fs::remove_all(root, ignored);
}

void GamePlayFolder::remove(const std::string& path) const { fs::remove(root / hostPath(path)); }

} // namespace lumora::testing
