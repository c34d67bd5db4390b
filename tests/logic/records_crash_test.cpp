// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The records files survive a save that never finishes: a process killed at any moment of a
// save, or a disk that fills up, leaves every file holding exactly its old or its new text; a
// file written in place keeps its old text whole when the new one cannot be written whole.
#include "app/lumora.h"
#include "board/failure.h"
#include "logic/in_child.h"
#include "logic/records_folder.h"
#include "records/records_files.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumora {
namespace {

using testing::FakeProgram;
using testing::RecordsFolder;

// Twenty texts per version, of different lengths, large enough that writing one takes a while
// (a file written in place would be caught half-written).
std::array<std::string, 20> textsOf(char version)
{
    std::array<std::string, 20> texts;
    for (std::size_t field = 0; field < texts.size(); ++field)
        texts[field] = std::string(1, version) + std::to_string(field) +
                       std::string(60000 + (version == 'n' ? 20000 : 0) + 1000 * field,
                                   static_cast<char>('a' + field));
    return texts;
}

std::string pathOf(std::size_t field)
{
    const int rank = static_cast<int>(field / 2) + 1;
    return field % 2 == 0 ? nameFilePath(rank) : scoreFilePath(rank);
}

void fillTable(RecordsWindow& table, const std::array<std::string, 20>& texts)
{
    for (std::size_t field = 0; field < texts.size(); ++field) {
        const int rank = static_cast<int>(field / 2) + 1;
        (field % 2 == 0 ? table.name(rank) : table.score(rank)).setStored(texts[field]);
    }
}

// The child saves the table over and over, alternating two versions, until it is killed.
[[noreturn]] void saveForever(const std::array<RecordsWindow, 2>& versions, unsigned first)
{
    FakeProgram program;
    for (unsigned round = first;; ++round) {
        program.app.form3 = versions[round % 2];
        form3::FormClose(program.app);
    }
}

TEST(RecordsCrash, leavesEveryFileWholeOldOrNewWhenKilledWhileSaving)
{
    RecordsFolder folder;
    const std::array<std::string, 20> oldTexts = textsOf('o');
    const std::array<std::string, 20> newTexts = textsOf('n');
    for (std::size_t field = 0; field < oldTexts.size(); ++field)
        folder.write(pathOf(field), oldTexts[field]);
    // Made before the children start, so that they spend their time saving.
    std::array<RecordsWindow, 2> versions;
    fillTable(versions[0], oldTexts);
    fillTable(versions[1], newTexts);

    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 400000);
    int roundsLeftMixed = 0; // rounds killed between two files of one save
    constexpr int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveForever(versions, static_cast<unsigned>(round));
        ::usleep(static_cast<useconds_t>(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";

        int oldCount = 0;
        for (std::size_t field = 0; field < oldTexts.size(); ++field) {
            const std::string text = readRecordsFile(pathOf(field)).value_or("");
            const bool whole = text == oldTexts[field] || text == newTexts[field];
            ASSERT_TRUE(whole) << "round " << round << ", " << pathOf(field) << " holds "
                               << text.size() << " bytes";
            oldCount += text == oldTexts[field] ? 1 : 0;
        }
        roundsLeftMixed += oldCount != 0 && oldCount != 20 ? 1 : 0;
    }
    ::testing::Test::RecordProperty("roundsKilledMidSave", roundsLeftMixed);
    std::cout << "killed between two files of a save in " << roundsLeftMixed << " of " << rounds
              << " rounds\n";
}

// A disk that fills up while a file is written: the save fails as a file that cannot be
// created, and the old file stays whole. The file size limit stands for the full disk.
TEST(RecordsCrash, aFullDiskLeavesTheOldFileWhole)
{
    RecordsFolder folder;
    folder.write(nameFilePath(1), "old name");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            saveRecordsFile(nameFilePath(1), std::string(100000, 'x'));
        } catch (const Failure& failure) {
            ::_exit(std::string(failure.what()) == "Cannot create file source\\1.txt" ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save succeeded, 2: another message";
    EXPECT_EQ(folder.read(nameFilePath(1)), "old name");
    EXPECT_EQ(folder.strayEntries(), 0u); // the temporary file is gone
}

// Where a save writes the file in place (here: the file has a second hard link), a write that
// cannot finish leaves the old text whole in both links, and the save fails as one that cannot
// create the file. A full disk (a small tmpfs filled to the brim) refuses the room for the new
// text before anything changes; a file system that cannot promise the room (ramfs preallocates
// nothing), with the file size limit cutting the write short, gets its old bytes back. A text
// shorter than the old one still fits, and nothing of the old one stays after it.
struct FailingWriteCase {
    const char* what;
    const char* kind; // of the file system mounted over `source`
    const char* options;
    bool fillToTheBrim;
    rlim_t fileSizeLimit;
};

class RecordsSaveInPlaceThatCannotFinish : public ::testing::TestWithParam<FailingWriteCase> {};

// Fills the file system that holds `file` until it has no room left.
bool fill(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const std::string block(4096, 'f');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    const bool full = fd >= 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

TEST_P(RecordsSaveInPlaceThatCannotFinish, keepsTheOldTextWhole)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a mount namespace here";
    const FailingWriteCase& failing = GetParam();
    const std::string svetlana = "\xD1\xE2\xE5\xF2\xEB\xE0\xED\xE0"; // «Светлана» in Windows-1251
    const std::string longName(6000, '\xE0');
    const std::string yan = "\xDF\xED"; // «Ян»
    RecordsFolder folder;

    const std::string seen = testing::runWithOwnMounts([&] {
        if (!testing::mountOver(folder.path("source"), failing.kind, failing.options))
            return std::string("<no ") + failing.kind + ">";
        folder.write(nameFilePath(10), svetlana);
        std::filesystem::create_hard_link(folder.path(nameFilePath(10)), folder.path("source\\kept.txt"));
        if (failing.fillToTheBrim && !fill(folder.path("source\\filler")))
            return std::string("<not filled>");
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing
        const rlimit limit{failing.fileSizeLimit, failing.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto save = [&](const std::string& bytes) {
            std::string failure;
            try {
                saveRecordsFile(nameFilePath(10), bytes);
            } catch (const Failure& caught) {
                failure = caught.what();
            }
            const auto holds = [&](const char* path) {
                const std::string text = folder.read(path);
                return text == svetlana ? "Светлана" : text == yan ? "Ян" : std::to_string(text.size()) + " bytes";
            };
            return failure + "|" + holds(nameFilePath(10).c_str()) + "|" + holds("source\\kept.txt") + "\n";
        };
        std::string report = save(longName);
        report += save(yan);
        std::set<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path("source")))
            entries.insert(entry.path().filename().string());
        for (const std::string& entry : entries)
            report += entry + " ";
        return report;
    });
    if (seen == testing::NoMountNamespace)
        GTEST_SKIP() << "this machine makes no mount namespace";

    EXPECT_EQ(seen, std::string("Cannot create file source\\10.txt|Светлана|Светлана\n"
                                "|Ян|Ян\n"
                                "10.txt ") +
                        (failing.fillToTheBrim ? "filler " : "") + "kept.txt ");
}

INSTANTIATE_TEST_SUITE_P(
    WritesThatFail, RecordsSaveInPlaceThatCannotFinish,
    ::testing::Values(FailingWriteCase{"aFullDisk", "tmpfs", "size=64k", true, RLIM_INFINITY},
                      FailingWriteCase{"noPreallocationAndAFileSizeLimit", "ramfs", "", false, 4096}),
    [](const ::testing::TestParamInfo<FailingWriteCase>& info) { return std::string(info.param.what); });

} // namespace
} // namespace lumora
