// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture loading and first drawing: each shipped picture, a deal's 32 loads beside the bare
// reading of the same files, the same deal with pictures followed by 1 GiB that no picture
// needs, the first drawing of a card-sized JPEG, and 4096 × 4096 pictures loaded into sixteen
// images. Peak memory: run one filter under /usr/bin/time -v, e.g.
//   /usr/bin/time -v pictures_bench --benchmark_filter='Big.*Jpeg' and --benchmark_filter=Idle.
#include "board/files.h"
#include "board/load_picture.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

using lumora::Image;

// The shipped pictures are read in place, by the game's own relative paths.
const std::filesystem::path DataFolder =
    std::filesystem::path(LUMORA_DATA_DIR);

struct InDataFolder {
    InDataFolder() { std::filesystem::current_path(DataFolder); }
};

// The bare reading of a file, whatever its size.
std::optional<std::string> readBare(const std::string& path)
{
    return lumora::readWholeFile(path, std::numeric_limits<std::size_t>::max());
}

const char* const ShippedPictures[] = {
    "pictures\\2.jpg", "pictures\\3.bmp", "pictures\\4.bmp", "pictures\\5.bmp",
    "pictures\\6.bmp", "pictures\\7.bmp", "pictures\\8.bmp", "pictures\\9.bmp",
    "pictures\\1\\1.jpg", "pictures\\1\\2.jpg", "pictures\\1\\3.jpg",
    "pictures\\1\\4.jpg", "pictures\\1\\5.jpg", "pictures\\1\\6.jpg",
};

// A deal: sixteen backs, then faces 1..16 (card k and k + 8 show pair k's picture).
std::vector<std::string> dealPaths()
{
    std::vector<std::string> paths(16, "pictures\\1\\1.jpg");
    for (int card = 1; card <= 16; ++card) {
        const int file = (card - 1) % 8 + 2;
        paths.push_back("pictures\\" + std::to_string(file) + (file == 2 ? ".jpg" : ".bmp"));
    }
    return paths;
}

void BM_Idle(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::ClobberMemory();
}
BENCHMARK(BM_Idle);

void BM_LoadShippedPicture(benchmark::State& state)
{
    InDataFolder here;
    const char* path = ShippedPictures[state.range(0)];
    state.SetLabel(path);
    for (auto _ : state) {
        Image image;
        lumora::loadPictureFromFile(image, path);
        benchmark::DoNotOptimize(image.picture.get());
    }
}
BENCHMARK(BM_LoadShippedPicture)->DenseRange(0, 13);

// The 32 loads of a deal, into the same images deal after deal as on the board: each load
// replaces the picture of the deal before. Between deals the sixteen backs are drawn, as the
// board draws them (untimed). The floor: reading the same 32 files whole.
void dealLoads(benchmark::State& state)
{
    const std::vector<std::string> paths = dealPaths();
    std::array<Image, 32> images;
    for (auto _ : state) {
        for (std::size_t i = 0; i < images.size(); ++i)
            lumora::loadPictureFromFile(images[i], paths[i]);
        state.PauseTiming();
        for (std::size_t i = 0; i < 16; ++i)
            benchmark::DoNotOptimize(images[i].picture->prepareForDrawing());
        state.ResumeTiming();
    }
}

void BM_DealLoads(benchmark::State& state)
{
    InDataFolder here;
    dealLoads(state);
}
BENCHMARK(BM_DealLoads);

// The same deal in a copy of the shipped pictures, each file followed by 1 GiB of zeros (a
// sparse tail, which takes no room on the disk): what a picture does not need is never read.
void BM_DealLoadsWithTails(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "lumora-pictures-bench" / "with-tails";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(DataFolder / "pictures", folder / "pictures",
                          std::filesystem::copy_options::recursive);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            std::filesystem::resize_file(entry.path(), entry.file_size() + (std::uintmax_t{1} << 30));
    std::filesystem::current_path(folder);
    dealLoads(state);
    std::filesystem::current_path(DataFolder);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DealLoadsWithTails);

void BM_DealReadsOnly(benchmark::State& state)
{
    InDataFolder here;
    const std::vector<std::string> paths = dealPaths();
    for (auto _ : state)
        for (const std::string& path : paths)
            benchmark::DoNotOptimize(readBare(path));
}
BENCHMARK(BM_DealReadsOnly);

void BM_FirstDrawingOfCardJpeg(benchmark::State& state)
{
    InDataFolder here;
    for (auto _ : state) {
        state.PauseTiming();
        Image image;
        lumora::loadPictureFromFile(image, "pictures\\1\\1.jpg");
        state.ResumeTiming();
        benchmark::DoNotOptimize(image.picture->prepareForDrawing());
    }
}
BENCHMARK(BM_FirstDrawingOfCardJpeg);

// --- 4096 × 4096 pictures, written once into the temporary folder, row by row. ---

constexpr int BigSide = 4096;

std::uint8_t texture(int x, int y, int channel)
{
    // Smooth waves with a little deterministic grain: photograph-like entropy.
    const double wave = 96 + 60 * std::sin(x * 0.013 + channel) * std::cos(y * 0.009 - channel);
    const unsigned grain = (static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^ static_cast<unsigned>(channel) * 83492791u) % 24u;
    return static_cast<std::uint8_t>(wave + grain);
}

std::filesystem::path bigPicture(const char* name)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lumora-pictures-bench";
    const std::filesystem::path file = folder / name;
    if (std::filesystem::exists(file))
        return file;
    std::filesystem::create_directories(folder);
    const std::filesystem::path partial = folder / (std::string(name) + ".part");
    std::vector<std::uint8_t> row(BigSide * 3);
    if (file.extension() == ".jpg") {
        std::FILE* out = std::fopen(partial.c_str(), "wb");
        jpeg_compress_struct encoder{};
        jpeg_error_mgr errors{};
        encoder.err = jpeg_std_error(&errors);
        jpeg_create_compress(&encoder);
        jpeg_stdio_dest(&encoder, out);
        encoder.image_width = encoder.image_height = BigSide;
        encoder.input_components = 3;
        encoder.in_color_space = JCS_RGB;
        jpeg_set_defaults(&encoder);
        jpeg_set_quality(&encoder, 85, TRUE);
        jpeg_start_compress(&encoder, TRUE);
        for (int y = 0; y < BigSide; ++y) {
            for (int x = 0; x < BigSide; ++x)
                for (int c = 0; c < 3; ++c)
                    row[static_cast<std::size_t>(x * 3 + c)] = texture(x, y, c);
            JSAMPLE* rows[] = {row.data()};
            jpeg_write_scanlines(&encoder, rows, 1);
        }
        jpeg_finish_compress(&encoder);
        jpeg_destroy_compress(&encoder);
        std::fclose(out);
    } else {
        std::ofstream out(partial, std::ios::binary);
        auto put = [&](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                out.put(static_cast<char>(value >> (8 * i) & 0xFF));
        };
        const std::uint32_t pixels = BigSide * BigSide * 3;
        out.write("BM", 2);
        put(54 + pixels, 4);
        put(0, 4);
        put(54, 4);
        put(40, 4);
        put(BigSide, 4);
        put(BigSide, 4);
        put(1, 2);
        put(24, 2);
        for (std::uint32_t field : {0u, pixels, 2835u, 2835u, 0u, 0u})
            put(field, 4);
        for (int y = BigSide - 1; y >= 0; --y) {
            for (int x = 0; x < BigSide; ++x)
                for (int c = 0; c < 3; ++c)
                    row[static_cast<std::size_t>(x * 3 + c)] = texture(x, y, 2 - c);
            out.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size()));
        }
    }
    std::filesystem::rename(partial, file);
    return file;
}

// Sixteen images load the same big file (as a deal loads its back), then each is drawn for
// the first time.
void bigIntoSixteen(benchmark::State& state, const char* name, bool draw)
{
    const std::string path = bigPicture(name).string();
    state.SetLabel(std::to_string(std::filesystem::file_size(path) / 1024) + " KiB");
    for (auto _ : state) {
        std::array<Image, 16> images;
        for (Image& image : images)
            lumora::loadPictureFromFile(image, path);
        if (draw)
            for (Image& image : images)
                benchmark::DoNotOptimize(image.picture->prepareForDrawing());
        benchmark::DoNotOptimize(images.data());
    }
}

void BM_BigJpegLoadSixteen(benchmark::State& state) { bigIntoSixteen(state, "big.jpg", false); }
void BM_BigJpegLoadAndDrawSixteen(benchmark::State& state) { bigIntoSixteen(state, "big.jpg", true); }
void BM_BigBmpLoadSixteen(benchmark::State& state) { bigIntoSixteen(state, "big.bmp", false); }
void BM_BigBmpLoadAndDrawSixteen(benchmark::State& state) { bigIntoSixteen(state, "big.bmp", true); }
// The floor of the big loads: reading the file whole sixteen times.
void BM_BigBmpReadsOnly(benchmark::State& state)
{
    const std::string path = bigPicture("big.bmp").string();
    for (auto _ : state)
        for (int i = 0; i < 16; ++i)
            benchmark::DoNotOptimize(readBare(path));
}
BENCHMARK(BM_BigBmpReadsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BigJpegLoadSixteen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BigJpegLoadAndDrawSixteen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BigBmpLoadSixteen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BigBmpLoadAndDrawSixteen)->Unit(benchmark::kMillisecond);

// One whole decoding of the big JPEG by libjpeg, every row: what drawing would cost without
// cropping and skipping.
void BM_BigJpegWholeDecodeByLibjpeg(benchmark::State& state)
{
    const std::string path = bigPicture("big.jpg").string();
    const std::string file = *readBare(path);
    std::vector<JSAMPLE> row(BigSide * 4);
    for (auto _ : state) {
        jpeg_decompress_struct decoder{};
        jpeg_error_mgr errors{};
        decoder.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&decoder);
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
        jpeg_read_header(&decoder, TRUE);
        decoder.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&decoder);
        while (decoder.output_scanline < decoder.output_height) {
            JSAMPLE* rows[] = {row.data()};
            jpeg_read_scanlines(&decoder, rows, 1);
        }
        jpeg_finish_decompress(&decoder);
        jpeg_destroy_decompress(&decoder);
    }
}
BENCHMARK(BM_BigJpegWholeDecodeByLibjpeg)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
