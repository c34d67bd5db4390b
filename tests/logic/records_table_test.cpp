// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The records table and its twenty files: loading, showing and saving keep the bytes (line
// breaks made CR LF), a start-up load stops at the first file missing, a failed save leaves the
// table in memory and the unwritten files as they were.
#include "app/lumora.h"
#include "app/menu.h"
#include "logic/records_folder.h"
#include "records/cp1251.h"
#include "records/record_check.h"
#include "records/records_files.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>

namespace lumora {
namespace {

using testing::FakeProgram;
using testing::PlayFolder;
using testing::RecordsFolder;

const std::array<std::string, 10> installedNames = {
    cp1251FromUtf8("Алексей"), cp1251FromUtf8("Марина"), cp1251FromUtf8("Дмитрий"),
    cp1251FromUtf8("Ольга"),   cp1251FromUtf8("Сергей"), cp1251FromUtf8("Наталья"),
    cp1251FromUtf8("Иван"),    cp1251FromUtf8("Екатерина"), cp1251FromUtf8("Павел"),
    cp1251FromUtf8("Светлана")};
const std::array<std::string, 10> installedScores = {"5400", "4300", "3600", "3100", "2500",
                                                     "2100", "1600", "1200", "800",  "300"};

std::string allByteValues()
{
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    return bytes;
}

TEST(RecordsFileNames, followTheRankOnceForNamesAndTwiceForScores)
{
    EXPECT_EQ(nameFilePath(1), "source\\1.txt");
    EXPECT_EQ(nameFilePath(10), "source\\10.txt");
    EXPECT_EQ(scoreFilePath(1), "source\\11.txt");
    EXPECT_EQ(scoreFilePath(9), "source\\99.txt");
    EXPECT_EQ(scoreFilePath(10), "source\\1010.txt");
}

struct RoundTripCase {
    const char* what;
    std::string file;   // the bytes installed
    std::string stored; // what loading keeps and what the next save writes
};

class RecordsRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Whatever a file holds comes back byte for byte after a load, a showing and a close, except
// that each line break becomes CR LF; a second round changes nothing more.
TEST_P(RecordsRoundTrip, keepsTheBytesAndMakesLineBreaksCrLf)
{
    const RoundTripCase& row = GetParam();
    for (const bool asScore : {false, true}) {
        SCOPED_TRACE(asScore ? "score file" : "name file");
        RecordsFolder folder;
        folder.writeTable(installedNames, installedScores);
        const std::string path = asScore ? scoreFilePath(4) : nameFilePath(4);
        folder.write(path, row.file);

        FakeProgram program;
        program.app.startUp();
        EXPECT_EQ(program.platform.errors, std::vector<std::string>{});
        const RecordField& field = asScore ? program.app.form3.score(4) : program.app.form3.name(4);
        EXPECT_EQ(field.stored, row.stored);
        EXPECT_EQ(field.shown.text, utf8FromCp1251(row.stored)); // filled at start-up

        form1::BitBtn4Click(program.app); // "Рекорды", without blocking
        EXPECT_EQ(field.shown.text, utf8FromCp1251(row.stored));
        program.platform.close(FormId::Form3);
        EXPECT_EQ(folder.read(path), row.stored);
        EXPECT_EQ(folder.read(nameFilePath(1)), installedNames[0]); // the others unchanged
        EXPECT_EQ(folder.read(scoreFilePath(10)), "300");

        FakeProgram again;
        again.app.startUp();
        again.platform.showModal(FormId::Form3);
        EXPECT_EQ(folder.read(path), row.stored);
        EXPECT_EQ(folder.strayEntries(), 0u); // no temporary file left behind
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordsRoundTrip,
    ::testing::Values(
        RoundTripCase{"plain", "3100", "3100"},
        RoundTripCase{"leading zeros", "0500", "0500"},
        RoundTripCase{"empty", "", ""},
        RoundTripCase{"Cyrillic", cp1251FromUtf8("Ёжик Щукин-Ъ"), "\xA8\xE6\xE8\xEA \xD9\xF3\xEA\xE8\xED-\xDA"},
        RoundTripCase{"CR alone", "a\rb", "a\r\nb"},
        RoundTripCase{"LF alone", "a\nb", "a\r\nb"},
        RoundTripCase{"CR LF", "a\r\nb", "a\r\nb"},
        RoundTripCase{"LF CR is two breaks", "a\n\rb", "a\r\n\r\nb"},
        RoundTripCase{"CR CR LF is two breaks", "a\r\r\nb", "a\r\n\r\nb"},
        RoundTripCase{"trailing break", "500\n", "500\r\n"},
        RoundTripCase{"only a break", "\r", "\r\n"},
        RoundTripCase{"all 256 byte values", allByteValues(),
                      [] {
                          std::string bytes = allByteValues();
                          bytes.replace(10, 1, "\r\n");  // LF alone
                          bytes.replace(14, 1, "\r\n");  // CR (now at 14) alone
                          return bytes;
                      }()}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) {
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(RecordsWindow, showsRankOneOnTopNamesLeftAndScoresRight)
{
    RecordsFolder folder;
    folder.writeTable(installedNames, installedScores);
    FakeProgram program;
    program.app.startUp();
    const RecordsWindow& table = program.app.form3;
    EXPECT_EQ(table.name(1).shown.text, "Алексей");
    EXPECT_EQ(table.score(1).shown.text, "5400");
    EXPECT_EQ(table.name(10).shown.text, "Светлана");
    EXPECT_EQ(table.score(10).shown.text, "300");
    for (int rank = 1; rank <= RecordCount; ++rank) {
        EXPECT_EQ(table.name(rank).shown.left, 8);
        EXPECT_EQ(table.score(rank).shown.left, 192);
        EXPECT_EQ(table.name(rank).shown.top, 8 + 24 * (rank - 1));
        EXPECT_EQ(table.score(rank).shown.top, table.name(rank).shown.top);
    }
}

// The shipped table is what a first run loads: ten names and decimal scores, best first.
TEST(InstalledRecords, holdTenNamesAndNonIncreasingScores)
{
    PlayFolder folder; // a copy of data/
    FakeProgram program;
    program.app.startUp();
    ASSERT_EQ(program.platform.errors, std::vector<std::string>{});
    int previous = INT32_MAX;
    for (int rank = 1; rank <= RecordCount; ++rank) {
        SCOPED_TRACE(rank);
        const std::string& score = program.app.form3.score(rank).stored;
        ASSERT_FALSE(score.empty());
        ASSERT_EQ(score.find_first_not_of("0123456789"), std::string::npos);
        EXPECT_LE(std::stoi(score), previous);
        previous = std::stoi(score);
        const std::string& name = program.app.form3.name(rank).stored;
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_of("\r\n?"), std::string::npos);
        EXPECT_EQ(cp1251FromUtf8(utf8FromCp1251(name)), name);
    }
}

// Loading stops at the first file that cannot be opened; no label is filled at start-up. The
// next close writes what was loaded, creates the missing file, and leaves the files that were
// never read as they are (a score file there with an LF proves it was not rewritten).
TEST(RecordsStartUp, stopsAtAMissingFileAndTheNextSaveLeavesUnreadFilesAlone)
{
    RecordsFolder folder;
    folder.writeTable(installedNames, installedScores);
    folder.remove("source\\3.txt");
    folder.write(scoreFilePath(5), "2500\n");

    FakeProgram program;
    program.app.startUp();
    EXPECT_EQ(program.platform.errors, std::vector<std::string>{"Cannot open file source\\3.txt."});
    const RecordsWindow& table = program.app.form3;
    EXPECT_EQ(table.name(2).stored, installedNames[1]);
    EXPECT_EQ(table.score(2).stored, "4300");
    EXPECT_EQ(table.name(3).stored, "\r\n");
    EXPECT_EQ(table.score(3).stored, "\r\n"); // never read: the file after the missing one
    for (int rank = 1; rank <= RecordCount; ++rank)
        EXPECT_EQ(table.name(rank).shown.text + table.score(rank).shown.text, "");

    // Until the window is shown the check meets an empty score at rank 1.
    program.app.dispatch([&] { checkRecordOfGameNotLost(program.app); });
    EXPECT_EQ(program.platform.errors.back(), "'' is not a valid integer value.");

    form1::BitBtn4Click(program.app);
    EXPECT_EQ(table.name(1).shown.text, "Алексей");
    EXPECT_EQ(table.name(3).shown.text, "\r\n");
    program.platform.close(FormId::Form3);
    EXPECT_EQ(program.platform.errors.size(), 2u);
    EXPECT_EQ(folder.read(nameFilePath(1)), installedNames[0]);
    EXPECT_EQ(folder.read(scoreFilePath(2)), "4300");
    EXPECT_EQ(folder.read(nameFilePath(3)), "\r\n"); // the missing file is created
    EXPECT_EQ(folder.read(scoreFilePath(3)), "3600");
    EXPECT_EQ(folder.read(scoreFilePath(5)), "2500\n");
    EXPECT_EQ(folder.read(nameFilePath(10)), installedNames[9]);
}

// Rows after the file where loading stopped were never read: records entered above them move
// them down, and they stay never read wherever they go, so their files keep what the player has
// there. A row that was read moves onto them and is written. A hand-edited negative score lets
// the record check pass the read part of the table.
TEST(RecordsStartUp, recordsEnteredAboveRowsNeverReadLeaveTheirFilesAlone)
{
    RecordsFolder folder;
    folder.writeTable(installedNames, installedScores);
    folder.remove(nameFilePath(7));
    folder.write(scoreFilePath(6), "-50");
    FakeProgram program;
    Lumora& app = program.app;
    app.startUp();
    ASSERT_EQ(program.platform.errors, std::vector<std::string>{"Cannot open file source\\7.txt."});
    form1::BitBtn4Click(app); // the shown texts take the stored ones: the check can read them
    program.platform.close(FormId::Form3);
    ASSERT_EQ(folder.read(nameFilePath(7)), "\r\n"); // the missing file is created

    const auto enterRecord = [&](std::int32_t score, const std::string& name) {
        program.platform.player[FormId::Form5] = [&app, name] {
            app.form5.Edit1 = name;
            form5::Button1Click(app);
        };
        app.form1.game.Score = score; // a game of its own, not offered to the table yet
        app.form1.game.gameOffered = false;
        app.dispatch([&app] { checkRecordOfGameNotLost(app); });
        ASSERT_EQ(app.form1.Label8.text, "6");
    };
    const auto expectUnread = [&](int fromRank) {
        for (int rank = fromRank; rank <= RecordCount; ++rank) {
            const auto index = static_cast<std::size_t>(rank - 1);
            EXPECT_EQ(folder.read(nameFilePath(rank)), installedNames[index]) << rank;
            EXPECT_EQ(folder.read(scoreFilePath(rank)), installedScores[index]) << rank;
        }
    };

    enterRecord(0, "Пётр");
    EXPECT_EQ(folder.read(nameFilePath(6)), cp1251FromUtf8("Пётр"));
    EXPECT_EQ(folder.read(scoreFilePath(6)), "0");
    EXPECT_EQ(folder.read(nameFilePath(7)), installedNames[5]);
    EXPECT_EQ(folder.read(scoreFilePath(7)), "-50");
    expectUnread(8);

    enterRecord(10, "Анна");
    EXPECT_EQ(folder.read(nameFilePath(6)), cp1251FromUtf8("Анна"));
    EXPECT_EQ(folder.read(nameFilePath(7)), cp1251FromUtf8("Пётр"));
    EXPECT_EQ(folder.read(scoreFilePath(7)), "0");
    EXPECT_EQ(folder.read(nameFilePath(8)), installedNames[5]);
    EXPECT_EQ(folder.read(scoreFilePath(8)), "-50");
    expectUnread(9);
    EXPECT_EQ(program.platform.errors.size(), 1u);
    EXPECT_EQ(folder.strayEntries(), 0u);
}

// The name box takes a name of any length; what goes into the table is cut where a records file
// stops being read back, so that the next start loads the table with the record in it.
TEST(RecordsSave, aNameLongerThanARecordsFileIsCutToWhatLoadsAgain)
{
    RecordsFolder folder;
    folder.writeTable(installedNames, installedScores);
    {
        FakeProgram program;
        Lumora& app = program.app;
        app.startUp();
        program.platform.player[FormId::Form5] = [&app] {
            app.form5.Edit1 = std::string(MaxRecordsFileBytes + 10, 'j');
            form5::Button1Click(app);
        };
        app.form1.game.Score = 100000;
        app.dispatch([&app] { checkRecordOfGameNotLost(app); });
        ASSERT_EQ(app.form1.Label8.text, "1");
    }
    const std::string saved = folder.read(nameFilePath(1));
    EXPECT_EQ(saved.size(), MaxRecordsFileBytes);
    EXPECT_EQ(saved.find_first_not_of('j'), std::string::npos);
    FakeProgram next;
    next.app.startUp();
    EXPECT_EQ(next.platform.errors, std::vector<std::string>{});
    EXPECT_EQ(next.app.form3.name(1).stored.size(), MaxRecordsFileBytes);
}

// Without a source folder: reported at start-up; the window opens with empty rows (one empty
// line each) and its close reports the first file it cannot create, yet closes.
TEST(RecordsStartUp, withoutASourceFolderReportsTheFirstFileBothWays)
{
    RecordsFolder folder;
    folder.remove("source");
    FakeProgram program;
    program.app.startUp();
    form1::BitBtn4Click(program.app);
    EXPECT_EQ(program.app.form3.score(10).shown.text, "\r\n");
    program.platform.close(FormId::Form3);
    EXPECT_EQ(program.platform.errors,
              (std::vector<std::string>{"Cannot open file source\\1.txt.",
                                        "Cannot create file source\\1.txt."}));
    EXPECT_FALSE(program.platform.isShowing(FormId::Form3));
}

// A file that cannot be replaced (a folder stands in its place) stops the save there: the files
// before it are written, it and those after it keep their old contents, and the window closes
// anyway with the table still in memory, saved whole by the next close.
TEST(RecordsSave, thatFailsKeepsTheTableAndTheUnwrittenFiles)
{
    RecordsFolder folder;
    folder.writeTable(installedNames, installedScores);
    FakeProgram program;
    program.app.startUp();
    RecordsWindow& table = program.app.form3;
    for (int rank = 1; rank <= RecordCount; ++rank)
        table.score(rank).setStored(std::to_string(rank));
    folder.remove("source\\22.txt");
    folder.write("source\\22.txt\\keep", "x"); // a folder that is not empty in its place
    program.app.form1.Label5.text = "Ваш результат: 100";

    form1::BitBtn4Click(program.app);
    program.platform.close(FormId::Form3);
    EXPECT_EQ(program.platform.errors, std::vector<std::string>{"Cannot create file source\\22.txt."});
    EXPECT_FALSE(program.platform.isShowing(FormId::Form3));
    EXPECT_EQ(program.app.form1.Label5.text, " "); // blanked before the save
    EXPECT_EQ(folder.read(scoreFilePath(1)), "1");
    EXPECT_EQ(folder.read(nameFilePath(2)), installedNames[1]);
    EXPECT_EQ(folder.read(scoreFilePath(3)), "3600");
    EXPECT_EQ(folder.read(scoreFilePath(10)), "300");
    EXPECT_EQ(table.score(3).stored, "3");
    EXPECT_EQ(folder.strayEntries(), 0u); // no temporary file left behind

    std::filesystem::remove_all(folder.path("source\\22.txt"));
    form1::BitBtn4Click(program.app);
    program.platform.close(FormId::Form3);
    EXPECT_EQ(program.platform.errors.size(), 1u);
    for (int rank = 1; rank <= RecordCount; ++rank)
        EXPECT_EQ(folder.read(scoreFilePath(rank)), std::to_string(rank));
}

// A replaced file keeps the permissions the player gave the old one.
TEST(RecordsSave, keepsTheFilePermissions)
{
    RecordsFolder folder;
    folder.writeTable(installedNames, installedScores);
    const auto file = folder.path("source\\11.txt");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    saveRecordsFile(scoreFilePath(1), "9999");
    EXPECT_EQ(folder.read(scoreFilePath(1)), "9999");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

} // namespace
} // namespace lumora
