// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No file's size crashes, stalls or exhausts the game: a records file too large to hold fails
// as one that cannot be opened, and a picture is read only as far as its format needs. The
// files are sparse, up to the largest size a file can have, on a tmpfs that a child mounts in a
// mount namespace of its own; what the game read is the child's count of bytes read, what it
// took its peak of resident memory.
#include "app/lumora.h"
#include "app/menu.h"
#include "board/bmp_reader.h"
#include "board/jpeg_picture.h"
#include "game/commands.h"
#include "logic/in_child.h"
#include "logic/picture_files.h"
#include "records/records_files.h"
#include "support/fake_platform.h"
#include "support/play_folder.h"

#include <gtest/gtest.h>

#include <jerror.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::FakeProgram;
using testing::PlayFolder;

// 2^63 − 1 bytes: no file can be larger.
constexpr std::uintmax_t Largest = std::numeric_limits<off_t>::max();
constexpr std::uintmax_t MiB = 1 << 20;
constexpr std::uintmax_t GiB = 1 << 30;

// A number of the process's own from /proc/self: "rchar" of "io" (bytes read), "VmHWM" or
// "VmRSS" of "status" (kB).
std::uintmax_t ownCount(const char* file, const std::string& key)
{
    std::ifstream in(std::string("/proc/self/") + file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::stoull(line.substr(key.size() + 1));
    throw std::runtime_error("no " + key + " in /proc/self/" + file);
}

std::string errorsOf(const FakeProgram& program)
{
    std::string errors;
    for (const std::string& error : program.platform.errors)
        errors += error + "|";
    return errors;
}

// A records file of 2^63 − 1 bytes fails the start-up as a file that cannot be opened, and the
// game goes on. One that grows that large while the game runs is saved over with the text the
// game holds when the Records window closes; the one that failed is left as it is.
TEST(FileSizes, aRecordsFileTooLargeToHoldFailsAsOneThatCannotBeOpened)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a mount namespace here";
    PlayFolder folder;
    const std::string seen = testing::runWithOwnMounts([&] {
        if (!testing::mountOver(folder.path("source"), "tmpfs", "size=1m"))
            return std::string("<no tmpfs>");
        for (int rank = 1; rank <= RecordCount; ++rank) {
            folder.write(nameFilePath(rank), "name " + std::to_string(rank));
            folder.write(scoreFilePath(rank), std::to_string(1000 - rank));
        }
        fs::resize_file(folder.path(nameFilePath(8)), Largest);
        FakeProgram program;
        program.app.startUp();
        fs::resize_file(folder.path(nameFilePath(3)), Largest);
        form1::BitBtn4Click(program.app);
        program.platform.close(FormId::Form3);
        return errorsOf(program) + folder.read(nameFilePath(3)) + "|" +
               (fs::file_size(folder.path(nameFilePath(8))) == Largest ? "left" : "changed");
    });
    if (seen == testing::NoMountNamespace)
        GTEST_SKIP() << "this machine makes no mount namespace";

    EXPECT_EQ(seen, "Cannot open file source\\8.txt.|name 3|left");
}

// What a deal makes of pictures changed on a tmpfs mounted over the play folder's `pictures`,
// holding a copy of the shipped ones.
struct SizeCase {
    const char* what;
    void (*change)(const PlayFolder& folder);
    std::string errors; // the deal's error boxes
    std::uintmax_t mostBytesRead; // by the deal
    // Every picture loads and draws as the shipped one does, and the deal and the drawing take
    // little memory.
    bool drawsAsShipped;
};

void growTo(const fs::path& file, std::uintmax_t size) { fs::resize_file(file, size); }

void zerosOfTheLargestSize(const PlayFolder& folder, const char* path)
{
    folder.write(path, "");
    growTo(folder.path(path), Largest);
}

// Each picture followed by zeros (a tail that no picture needs) up to `size`, or by 1 GiB.
void everyPictureFollowedBy(const PlayFolder& folder, std::uintmax_t size)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder.path("pictures")))
        if (entry.is_regular_file())
            growTo(entry.path(), size == GiB ? entry.file_size() + GiB : size);
}

const SizeCase sizeCases[] = {
    {"zerosAsABitmap", [](const PlayFolder& folder) { zerosOfTheLargestSize(folder, "pictures\\5.bmp"); },
     "Bitmap image is not valid.|", MiB, false},
    {"zerosAsAJpeg", [](const PlayFolder& folder) { zerosOfTheLargestSize(folder, "pictures\\1\\1.jpg"); },
     "JPEG error #" + std::to_string(JERR_NO_SOI) + ".|", MiB, false},
    {"picturesFollowedByAGibibyte", [](const PlayFolder& folder) { everyPictureFollowedBy(folder, GiB); },
     "", MiB, true},
    {"picturesFollowedByZerosToTheLargestSize",
     [](const PlayFolder& folder) { everyPictureFollowedBy(folder, Largest); }, "", MiB, true},
    // Run-length data that never ends its rows: zeros are ends of lines, walked only so far,
    // by each of the two loads of the pair's picture.
    {"runLengthDataThatNeverEnds",
     [](const PlayFolder& folder) {
         folder.write("pictures\\5.bmp", testing::BmpFile{.width = 64, .height = INT32_MAX, .bitsPerPixel = 8,
                                                          .compression = 1, .palette = {0xFFFFFF},
                                                          .coloursUsed = 1}.write());
         growTo(folder.path("pictures\\5.bmp"), Largest);
     },
     "", 2 * MaxRunLengthBytes + MiB, false},
    // A JPEG whose end-of-image marker never comes: read only so far, as a file cut there.
    {"jpegThatNeverEnds",
     [](const PlayFolder& folder) {
         const std::string shipped = folder.read("pictures\\2.jpg");
         folder.write("pictures\\2.jpg", shipped.substr(0, shipped.size() - 2));
         growTo(folder.path("pictures\\2.jpg"), Largest);
     },
     "", 2 * MaxJpegImageBytes + MiB, false},
};

class FileSizesOfPictures : public ::testing::TestWithParam<SizeCase> {};

// The drawn pixels of the 32 images a deal loads, each drawn for the first time; a failed
// drawing is there as its message.
std::vector<std::vector<std::uint32_t>> drawDeal(MainWindow& board, std::string& failures)
{
    std::vector<std::vector<std::uint32_t>> drawn;
    for (std::array<Image, CardCount>* images : {&board.backs, &board.faces})
        for (Image& image : *images) {
            if (const std::optional<std::string> failure = image.picture->prepareForDrawing())
                failures += *failure + "|";
            drawn.push_back(image.picture->drawable().pixels);
        }
    return drawn;
}

// Whatever a picture file's size, the deal fails with the message its content gives, or deals;
// it reads no more than the pictures need, and what was dealt draws as the shipped pictures do.
TEST_P(FileSizesOfPictures, giveTheDealWhatTheirContentGives)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a mount namespace here";
    const SizeCase& size = GetParam();
    PlayFolder folder;
    const std::string seen = testing::runWithOwnMounts([&] {
        std::string report;
        FakeProgram program;
        program.app.startUp();
        // The shipped pictures as they draw, before the tmpfs covers them.
        program.app.dispatch([&] { form1::Button1Click(program.app); });
        std::string failures;
        const auto shipped = drawDeal(program.app.form1, failures);

        if (!testing::mountOver(folder.path("pictures"), "tmpfs", "size=1m"))
            return std::string("<no tmpfs>");
        fs::copy(fs::path(LUMORA_DATA_DIR) / "pictures", folder.path("pictures"),
                 fs::copy_options::recursive);
        size.change(folder);
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak of resident memory starts anew
        const std::uintmax_t residentBefore = ownCount("status", "VmRSS");
        const std::uintmax_t readBefore = ownCount("io", "rchar");
        program.platform.errors.clear();
        program.app.dispatch([&] { form1::Button1Click(program.app); });
        const std::uintmax_t read = ownCount("io", "rchar") - readBefore;
        report += errorsOf(program);
        if (read > size.mostBytesRead)
            report += "read " + std::to_string(read) + " bytes|";
        if (size.drawsAsShipped) {
            if (drawDeal(program.app.form1, failures) != shipped)
                report += "drawn otherwise|";
            report += failures;
            const std::uintmax_t growth = ownCount("status", "VmHWM") - residentBefore;
            if (growth > 32 * 1024)
                report += "took " + std::to_string(growth) + " kB|";
        }
        return report;
    });
    if (seen == testing::NoMountNamespace)
        GTEST_SKIP() << "this machine makes no mount namespace";

    EXPECT_EQ(seen, size.errors);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FileSizesOfPictures, ::testing::ValuesIn(sizeCases),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             return std::string(info.param.what);
                         });

} // namespace
} // namespace lumora
