// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A save replaces each records file through a temporary file, yet does to the player's files
// only what writing them in place would: a link stays a link to its target, a file the player
// may not write is refused, and a file that a rename would change otherwise (its other hard
// links, its owner or group, its being a mount point) or a folder where no new file can be made
// has its files rewritten in place. Modes, owners and the folder's other files stay as they
// were.
#include "app/lumora.h"
#include "app/menu.h"
#include "board/failure.h"
#include "logic/in_child.h"
#include "logic/records_folder.h"
#include "records/records_files.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <sys/mount.h>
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
    const testing::Nobody nobody = testing::nobody();
    RecordsFolder folder;
    folder.writeTable(names, scores);
    const fs::path file = folder.path(nameFilePath(1));
    ASSERT_EQ(::chown(file.c_str(), nobody.uid, nobody.gid), 0);

    EXPECT_EQ(saveFails(nameFilePath(1), "new"), "");

    EXPECT_EQ(folder.read(nameFilePath(1)), "new");
    EXPECT_EQ(statusOf(file).st_uid, nobody.uid);
    EXPECT_EQ(statusOf(file).st_gid, nobody.gid);
}

// What only writing in place keeps of the file "source\1.txt", made by root for the player
// `nobody`, who may write it: its owner, group, mode and inode, so its other hard links too.
struct InPlaceCase {
    const char* what;
    // Sets up the file (and its folder) after the table is written and handed to `nobody`.
    void (*prepare)(const RecordsFolder& folder, const testing::Nobody& player);
};

void ownedBy(const fs::path& path, uid_t uid, gid_t gid, fs::perms mode)
{
    if (::chown(path.c_str(), uid, gid) != 0)
        throw std::runtime_error("cannot chown " + path.string());
    fs::permissions(path, mode);
}

const fs::perms readWriteForAll = fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::group_write |
                                  fs::perms::others_read | fs::perms::others_write;

const InPlaceCase inPlaceCases[] = {
    // A shared folder where everyone may add files but rename only their own: the rename over
    // root's file is refused.
    {"anotherOwnersFileInAStickyFolder",
     [](const RecordsFolder& folder, const testing::Nobody&) {
         ownedBy(folder.path("source"), 0, 0, fs::perms::all | fs::perms::sticky_bit);
         ownedBy(folder.path(nameFilePath(1)), 0, 0, readWriteForAll);
     }},
    // In the player's own folder the rename would give root's file to the player.
    {"anotherOwnersFile",
     [](const RecordsFolder& folder, const testing::Nobody&) {
         ownedBy(folder.path(nameFilePath(1)), 0, 0, readWriteForAll);
     }},
    // The player's file in a group the player is not in: the rename would drop the group.
    {"aGroupThePlayerIsNotIn",
     [](const RecordsFolder& folder, const testing::Nobody& player) {
         ownedBy(folder.path(nameFilePath(1)), player.uid, 0,
                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                     fs::perms::group_write);
     }},
    // The other link would keep the old text.
    {"severalHardLinks",
     [](const RecordsFolder& folder, const testing::Nobody&) {
         fs::create_hard_link(folder.path(nameFilePath(1)), folder.path("kept.txt"));
     }},
};

class RecordsSaveInPlace : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(RecordsSaveInPlace, keepsTheFileItsOwnerModeAndLinks)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make files of other owners for the player";
    const testing::Nobody player = testing::nobody();
    RecordsFolder folder;
    folder.writeTable(names, scores);
    ownedBy(folder.root(), player.uid, player.gid, fs::perms::owner_all);
    ownedBy(folder.path("source"), player.uid, player.gid, fs::perms::owner_all);
    const fs::path file = folder.path(nameFilePath(1));
    ownedBy(file, player.uid, player.gid, fs::perms::owner_read | fs::perms::owner_write);
    GetParam().prepare(folder, player);
    const struct stat before = statusOf(file);

    EXPECT_EQ(testing::runInChild([&] {
                  if (!testing::becomeNobody(player))
                      return std::string("<could not become nobody>");
                  return saveFails(nameFilePath(1), "new");
              }),
              "");

    EXPECT_EQ(folder.read(nameFilePath(1)), "new");
    const struct stat after = statusOf(file);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    if (before.st_nlink > 1)
        EXPECT_EQ(folder.read("kept.txt"), "new");
    EXPECT_EQ(folder.strayEntries(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, RecordsSaveInPlace, ::testing::ValuesIn(inPlaceCases),
                         [](const ::testing::TestParamInfo<InPlaceCase>& info) {
                             return std::string(info.param.what);
                         });

// A file bind-mounted over a records file, from another file system or from the same one, is
// written in place: a rename over a mount point is refused. The mounts live in a mount
// namespace of a child's own; outside it the files under them stay as they were.
TEST(RecordsSave, writesAFileThatIsAMountPointInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a mount namespace here";
    RecordsFolder folder;
    folder.writeTable(names, scores);
    folder.makeFolder("elsewhere");
    folder.write("beside.txt", "same file system");

    const std::string seen = testing::runWithOwnMounts([&] {
        if (!testing::mountOver(folder.path("elsewhere"), "tmpfs", "size=64k"))
            return std::string("<no tmpfs>");
        folder.write("elsewhere\\other.txt", "another file system");
        const auto bind = [&](const char* from, int rank) {
            return ::mount(folder.path(from).c_str(), folder.path(nameFilePath(rank)).c_str(),
                           nullptr, MS_BIND, nullptr) == 0;
        };
        if (!bind("elsewhere\\other.txt", 1) || !bind("beside.txt", 2))
            return std::string("<no bind mount>");
        std::string report;
        for (int rank : {1, 2}) {
            const struct stat before = statusOf(folder.path(nameFilePath(rank)));
            const std::string failure = saveFails(nameFilePath(rank), "new " + std::to_string(rank));
            const struct stat after = statusOf(folder.path(nameFilePath(rank)));
            const bool sameFile = after.st_dev == before.st_dev && after.st_ino == before.st_ino;
            report += (failure.empty() ? "" : failure + ", ") +
                      (sameFile ? "same file: " : "another file: ") +
                      folder.read(nameFilePath(rank)) + "|";
        }
        return report + folder.read("elsewhere\\other.txt");
    });
    if (seen == testing::NoMountNamespace)
        GTEST_SKIP() << "this machine makes no mount namespace";

    EXPECT_EQ(seen, "same file: new 1|same file: new 2|new 1");
    EXPECT_EQ(folder.read("beside.txt"), "new 2");
    EXPECT_EQ(folder.read(nameFilePath(1)), "n1");
    EXPECT_EQ(folder.read(nameFilePath(2)), "n2");
    EXPECT_EQ(folder.strayEntries(), 0u);
}

} // namespace
} // namespace lumora
