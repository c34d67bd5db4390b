// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A save replaces each records file through a temporary file, yet does to the player's files
// only what writing them in place would: a link stays a link to its target, a file the player
// may not write is refused, and a folder where no new file can be made has its files rewritten
// in place. Modes, owners and the folder's other files stay as they were.
#include "app/lumora.h"
#include "app/menu.h"
#include "board/failure.h"
#include "logic/in_child.h"
#include "logic/records_folder.h"
#include "records/records_files.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::FakeProgram;
using testing::RecordsFolder;

const std::array<std::string, 10> names = {"n1", "n2", "n3", "n4", "n5",
                                           "n6", "n7", "n8", "n9", "n10"};
const std::array<std::string, 10> scores = {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"};

// The save's failure message, or "" when it succeeded.
std::string saveFails(const std::string& path, std::string_view bytes)
{
    try {
        saveRecordsFile(path, bytes);
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "";
}

struct stat statusOf(const fs::path& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

struct LinkCase {
    const char* what;
    bool targetExists;
};

class RecordsSaveThroughALink : public ::testing::TestWithParam<LinkCase> {};

// A link that leads out of `source` (relative to its own folder): the target takes the text
// beside itself, keeping its mode, and the link is left a link; a dangling link's target is
// created, as an in-place write would create it.
TEST_P(RecordsSaveThroughALink, replacesTheTargetAndKeepsTheLink)
{
    RecordsFolder folder;
    folder.writeTable(names, scores);
    folder.makeFolder("kept");
    const fs::path target = folder.path("kept\\name.txt");
    if (GetParam().targetExists) {
        folder.write("kept\\name.txt", "old");
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    const fs::path link = folder.path("source\\1.txt");
    fs::remove(link);
    fs::create_symlink("../kept/name.txt", link);

    EXPECT_EQ(saveFails(nameFilePath(1), "new"), "");

    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "../kept/name.txt");
    EXPECT_EQ(folder.read("kept\\name.txt"), "new");
    if (GetParam().targetExists)
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path("kept")), fs::directory_iterator()), 1);
    EXPECT_EQ(folder.strayEntries(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Links, RecordsSaveThroughALink,
                         ::testing::Values(LinkCase{"toAFile", true}, LinkCase{"dangling", false}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) {
                             return std::string(info.param.what);
                         });

// A read-only file in a folder the player may write: refused as an in-place write would be,
// left with its text and its mode, and no temporary file stays.
TEST(RecordsSave, refusesAFileThePlayerMayNotWrite)
{
    RecordsFolder folder;
    folder.writeTable(names, scores);
    const fs::path file = folder.path("source\\1.txt");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_EQ(testing::runAsPlayer(folder, [] { return saveFails(nameFilePath(1), "new"); }),
              "Cannot create file source\\1.txt");

    EXPECT_EQ(folder.read("source\\1.txt"), "n1");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(folder.strayEntries(), 0u);
}

// A `source` folder the player may not add to, holding files they may write: the Records
// window's close rewrites each file in place (the same file, its mode kept); only a missing
// file, which would have to be made there, fails.
TEST(RecordsSave, inAFolderWithoutRoomForNewFilesRewritesTheFilesInPlace)
{
    RecordsFolder folder;
    folder.writeTable(names, scores);
    folder.remove(scoreFilePath(10));
    const fs::path file = folder.path(nameFilePath(2));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const ino_t inode = statusOf(file).st_ino;
    fs::permissions(folder.path("source"), fs::perms::owner_read | fs::perms::owner_exec);

    const std::string errors = testing::runAsPlayer(folder, [] {
        FakeProgram program;
        program.app.startUp();
        for (int rank = 1; rank <= RecordCount; ++rank) {
            program.app.form3.name(rank).setStored("name " + std::to_string(rank));
            program.app.form3.score(rank).setStored(std::to_string(100 * rank));
        }
        form1::BitBtn4Click(program.app);
        program.platform.close(FormId::Form3);
        std::string reported;
        for (const std::string& error : program.platform.errors)
            reported += error + "|";
        return reported;
    });
    fs::permissions(folder.path("source"), fs::perms::owner_all);

    EXPECT_EQ(errors, "Cannot open file source\\1010.txt.|Cannot create file source\\1010.txt.|");
    for (int rank = 1; rank <= RecordCount; ++rank) {
        EXPECT_EQ(folder.read(nameFilePath(rank)), "name " + std::to_string(rank));
        if (rank < 10)
            EXPECT_EQ(folder.read(scoreFilePath(rank)), std::to_string(100 * rank));
    }
    EXPECT_FALSE(folder.exists(scoreFilePath(10)));
    EXPECT_EQ(statusOf(file).st_ino, inode);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_EQ(folder.strayEntries(), 0u);
}

// Saved by root (the game started with sudo), a player's file stays the player's.
TEST(RecordsSave, keepsTheFileOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can save a file that another user owns";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    RecordsFolder folder;
    folder.writeTable(names, scores);
    const fs::path file = folder.path(nameFilePath(1));
    ASSERT_EQ(::chown(file.c_str(), nobody->pw_uid, nobody->pw_gid), 0);

    EXPECT_EQ(saveFails(nameFilePath(1), "new"), "");

    EXPECT_EQ(folder.read(nameFilePath(1)), "new");
    EXPECT_EQ(statusOf(file).st_uid, nobody->pw_uid);
    EXPECT_EQ(statusOf(file).st_gid, nobody->pw_gid);
}

} // namespace
} // namespace lumora
