// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record check and the New-record entry: the rank search, its four triggers and their
// conditions, the insertion at a rank and the nesting New-record → Records window.
#include "app/lumora.h"
#include "app/menu.h"
#include "logic/records_folder.h"
#include "records/cp1251.h"
#include "records/record_check.h"
#include "records/records_files.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::FakeProgram;
using testing::RecordsFolder;

const std::string lost = "Игра окончена";

// A started program on a table of names N1..N10 and the given scores.
class RecordCheck : public ::testing::Test {
protected:
    void writeTable(const std::array<std::string, 10>& scores)
    {
        std::array<std::string, 10> names;
        for (int rank = 1; rank <= 10; ++rank)
            names[static_cast<std::size_t>(rank - 1)] = "N" + std::to_string(rank);
        folder.writeTable(names, scores);
    }
    void startWith(const std::array<std::string, 10>& scores)
    {
        writeTable(scores);
        program.app.startUp();
        ASSERT_EQ(program.platform.errors, std::vector<std::string>{});
        program.platform.events.clear();
    }
    // The player types a name and presses OK.
    void playerEnters(const std::string& name)
    {
        program.platform.player[FormId::Form5] = [this, name] {
            program.app.form5.Edit1 = name;
            form5::Button1Click(program.app);
        };
    }
    std::vector<std::string> storedNames() const
    {
        std::vector<std::string> texts;
        for (const RecordField& field : program.app.form3.names)
            texts.push_back(field.stored);
        return texts;
    }
    std::vector<std::string> storedScores() const
    {
        std::vector<std::string> texts;
        for (const RecordField& field : program.app.form3.scores)
            texts.push_back(field.stored);
        return texts;
    }
    bool offered() const
    {
        const auto& events = program.platform.events;
        return std::find(events.begin(), events.end(), "modal 5") != events.end();
    }
    // A game of its own that has reached `score`: not offered to the table yet.
    void gameAt(std::int32_t score)
    {
        main.game.Score = score;
        main.game.gameOffered = false;
    }
    void check() { program.app.dispatch([this] { checkRecordOfGameNotLost(program.app); }); }
    void moveMouse() { program.app.dispatch([this] { form1::FormMouseMove(program.app); }); }
    void loseWith(std::int32_t score)
    {
        program.app.form1.game.Score = score;
        program.app.form1.Label4.text = lost;
        program.app.form1.Label5.text = "Ваш результат: " + std::to_string(score);
    }

    RecordsFolder folder;
    FakeProgram program;
    MainWindow& main = program.app.form1;
};

const std::array<std::string, 10> table900 = {"900", "700", "700", "500", "400",
                                              "300", "200", "100", "50",  "10"};

struct RankCase {
    std::int32_t score;
    const char* rank; // nothing offered when empty
};

// Strict signed less-than, first rank from the top: equal scores rank below.
TEST_F(RecordCheck, findsTheFirstRankWhoseScoreIsBelowTheGame)
{
    startWith(table900);
    const RankCase cases[] = {{901, "1"}, {100000, "1"}, {900, "2"}, {701, "2"}, {700, "4"},
                              {500, "5"}, {11, "10"},    {10, ""},   {0, ""},    {-5, ""}};
    for (const RankCase& row : cases) {
        SCOPED_TRACE(row.score);
        // The table as it was: the window's close entered the row offered before.
        writeTable(table900);
        program.app.dispatch([this] { form3::FormCreate(program.app); });
        main.Label7.text = "before";
        main.Label8.text = "before";
        program.platform.events.clear();
        program.platform.player[FormId::Form5] = [this, row] {
            // The window is up: the carriers hold the score and the rank already.
            EXPECT_EQ(main.Label7.text, std::to_string(row.score));
            EXPECT_EQ(main.Label8.text, row.rank);
        };
        gameAt(row.score);
        check();
        EXPECT_EQ(offered(), std::string(row.rank) != "");
        if (std::string(row.rank).empty())
            EXPECT_EQ(main.Label7.text + main.Label8.text, "beforebefore"); // left as they were
    }
    EXPECT_EQ(program.platform.errors, std::vector<std::string>{});
    EXPECT_EQ(storedScores(), std::vector<std::string>(table900.begin(), table900.end()));
}

struct InsertionCase {
    std::int32_t score;
    std::vector<std::string> names;
    std::vector<std::string> scores;
};

// OK moves the rows below the rank down by one (the last is lost) and writes the new row;
// the Records window then shows it, and its close writes the files.
TEST_F(RecordCheck, insertsTheNewRowAtItsRankAndSavesWhenTheRecordsWindowCloses)
{
    const InsertionCase cases[] = {
        {1000,
         {"Пётр", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"},
         {"1000", "900", "700", "700", "500", "400", "300", "200", "100", "50"}},
        {700,
         {"N1", "N2", "N3", "Пётр", "N4", "N5", "N6", "N7", "N8", "N9"},
         {"900", "700", "700", "700", "500", "400", "300", "200", "100", "50"}},
        {11,
         {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "Пётр"},
         {"900", "700", "700", "500", "400", "300", "200", "100", "50", "11"}},
    };
    for (const InsertionCase& row : cases) {
        SCOPED_TRACE(row.score);
        RecordsFolder caseFolder;
        FakeProgram caseProgram;
        std::array<std::string, 10> names;
        for (int rank = 1; rank <= 10; ++rank)
            names[static_cast<std::size_t>(rank - 1)] = "N" + std::to_string(rank);
        caseFolder.writeTable(names, table900);
        caseProgram.app.startUp();
        caseProgram.platform.events.clear();
        Lumora& app = caseProgram.app;
        caseProgram.platform.player[FormId::Form5] = [&app] {
            app.form5.Edit1 = "Пётр";
            form5::Button1Click(app);
        };
        caseProgram.platform.player[FormId::Form3] = [&] {
            // The new row shows before any file has been written.
            EXPECT_EQ(app.form3.score(1).shown.text, row.scores[0]);
            EXPECT_EQ(app.form3.name(10).shown.text, row.names[9]);
            EXPECT_EQ(caseFolder.read(scoreFilePath(1)), "900");
            EXPECT_EQ(caseFolder.read(nameFilePath(10)), "N10");
        };
        app.form1.Label5.text = "Вы выиграли!";
        app.form1.game.Score = row.score;
        app.dispatch([&app] { checkRecordOfGameNotLost(app); });

        EXPECT_EQ(caseProgram.platform.events,
                  (std::vector<std::string>{"modal 5", "close 5", "hide 5", "modal 3", "close 3",
                                            "closed 3", "closed 5"}));
        EXPECT_EQ(app.form1.Label5.text, " ");
        for (int rank = 1; rank <= 10; ++rank) {
            const auto index = static_cast<std::size_t>(rank - 1);
            EXPECT_EQ(caseFolder.read(nameFilePath(rank)), cp1251FromUtf8(row.names[index])) << rank;
            EXPECT_EQ(caseFolder.read(scoreFilePath(rank)), row.scores[index]) << rank;
        }
    }
}

// A name is stored as typed: empty, with line breaks (made CR LF), with characters the code
// page lacks (each a "?").
TEST_F(RecordCheck, storesTheNameAsTypedInTheCodePage)
{
    startWith(table900);
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"  Ann  ", "  Ann  "}, {"a\nb", "a\r\nb"}, {"Zoë 😀", "Zo? ?"}, {"Ёж", "\xA8\xE6"}};
    std::int32_t score = 1000;
    for (const auto& [typed, stored] : cases) {
        playerEnters(typed);
        gameAt(++score); // rank 1 each time
        main.Label5.text = " ";
        check();
        EXPECT_EQ(folder.read(nameFilePath(1)), stored);
        EXPECT_EQ(program.app.form5.Edit1, typed); // never reset: offered again next time
    }
}

// A rank text other than "1".."10" changes nothing, but the window still closes and the
// Records window still shows and saves.
TEST_F(RecordCheck, anUnknownRankInsertsNothingButStillShowsTheTable)
{
    startWith(table900);
    for (const char* rank : {"0", "11", "04", " 4", ""}) {
        program.platform.events.clear();
        main.Label8.text = rank;
        main.Label7.text = "5000";
        main.Label5.text = "x";
        program.platform.showModal(FormId::Form5);
        form5::Button1Click(program.app);
        EXPECT_EQ(storedScores(), std::vector<std::string>(table900.begin(), table900.end()));
        EXPECT_EQ(main.Label5.text, " ");
    }
}

// However the New-record window closes, by OK or by a close box that the desktop gives it, the
// record goes in with the name in the box, and the Records window shows and saves it.
TEST_F(RecordCheck, aCloseFromOutsideEntersTheRecordAsOkDoes)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "close box");
        RecordsFolder caseFolder;
        FakeProgram caseProgram;
        caseFolder.writeTable({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, table900);
        caseProgram.app.startUp();
        caseProgram.platform.events.clear();
        Lumora& app = caseProgram.app;
        caseProgram.platform.player[FormId::Form5] = [&app, ok] {
            app.form5.Edit1 = "Ира";
            if (ok)
                form5::Button1Click(app);
        };
        app.form1.game.Score = 800;
        app.dispatch([&app] { checkRecordOfGameNotLost(app); });

        EXPECT_EQ(caseProgram.platform.events,
                  (std::vector<std::string>{"modal 5", "close 5", "hide 5", "modal 3", "close 3",
                                            "closed 3", "closed 5"}));
        EXPECT_EQ(caseFolder.read(nameFilePath(2)), cp1251FromUtf8("Ира"));
        EXPECT_EQ(caseFolder.read(scoreFilePath(2)), "800");
        EXPECT_EQ(caseFolder.read(nameFilePath(3)), "B");
        EXPECT_EQ(caseFolder.read(scoreFilePath(10)), "50");
    }
}

// A score text that is not a number fails the check only when the search reaches it.
TEST_F(RecordCheck, aNonNumberAtRankSixFailsOnlyAScoreThatDoesNotQualifyAbove)
{
    startWith({"900", "700", "700", "500", "400", "abc", "200", "100", "50", "10"});
    playerEnters("Ира");
    main.game.Score = 450; // qualifies at rank 5
    check();
    EXPECT_EQ(program.platform.errors, std::vector<std::string>{});
    EXPECT_EQ(main.Label8.text, "5");
    EXPECT_EQ(program.app.form3.score(7).stored, "abc"); // moved down with its row

    program.platform.events.clear();
    main.Label7.text = main.Label8.text = "kept";
    gameAt(150); // reaches the bad text at rank 7 now
    check();
    EXPECT_EQ(program.platform.errors, std::vector<std::string>{"'abc' is not a valid integer value."});
    EXPECT_FALSE(offered());
    EXPECT_EQ(main.Label7.text + main.Label8.text, "keptkept");
}

// New game, the levels and closing the main window judge a game not lost (a won one is judged
// by "Новая" too); a lost game's banner makes them skip it.
TEST_F(RecordCheck, ofAGameNotLostSkipsALostGame)
{
    startWith({"x", "700", "700", "500", "400", "300", "200", "100", "50", "10"});
    const std::pair<std::string, bool> banners[] = {
        {"", true}, {"Вы выиграли!", true}, {" ", true}, {"игра окончена", true}, {lost, false}};
    for (const auto& [banner, judged] : banners) {
        SCOPED_TRACE(banner);
        program.platform.errors.clear();
        main.Label4.text = banner;
        main.game.Score = 5000;
        check();
        // The bad rank-1 text shows whether the search ran.
        EXPECT_EQ(program.platform.errors.size(), judged ? 1u : 0u);
    }
}

// Closing the main window in the middle of a good game: the New-record window, then the Records
// window, then the program ends. A table that cannot be read is reported and the window closes
// all the same: a failing close would otherwise leave the player no way to quit.
TEST_F(RecordCheck, closingTheMainWindowJudgesTheGameFirst)
{
    startWith(table900);
    playerEnters("Ира");
    main.game.Score = 800;
    program.app.formClosing(FormId::Form1);
    EXPECT_EQ(folder.read(nameFilePath(2)), cp1251FromUtf8("Ира"));

    gameAt(850);
    program.app.form3.score(1).shown.text = "9e9";
    program.platform.showing.insert(FormId::Form1);
    program.platform.close(FormId::Form1);
    EXPECT_EQ(program.platform.errors, std::vector<std::string>{"'9e9' is not a valid integer value."});
    EXPECT_FALSE(program.platform.isShowing(FormId::Form1));
}

// A lost game is judged by mouse movement only, while the result line reads
// "Ваш результат: <Score>" exactly, and by the first movement only.
TEST_F(RecordCheck, ofALostGameRunsOnMouseMovementWhileTheResultStands)
{
    startWith(table900);
    const std::pair<std::string, bool> results[] = {
        {"Ваш результат: 1000", true}, {"Ваш результат: 999", false},
        {"Ваш результат:1000", false}, {"Ваш результат: 1000 ", false},
        {"ваш результат: 1000", false}, {" ", false}, {"", false}};
    for (const auto& [result, judged] : results) {
        SCOPED_TRACE(result);
        program.platform.events.clear();
        loseWith(1000);
        check(); // New game does not judge it
        main.Label5.text = result;
        moveMouse();
        EXPECT_EQ(offered(), judged);
    }
}

// What a player who cannot see the board is told after a loss: the rank the next movement or key
// offers, exactly as the check then offers it.
TEST_F(RecordCheck, ofALostGameTellsTheRankTheNextMovementOffers)
{
    startWith({"900", "700", "x", "500", "400", "300", "200", "100", "50", "10"});
    struct Case {
        std::int32_t score;
        std::optional<int> rank;
    };
    // Each record entered moves the rows below it down: 800 then earns rank 3, above the text
    // that is not a number, and 600 would fail on it.
    for (const Case& loss : {Case{1000, 1}, Case{800, 3}, Case{600, std::nullopt}, Case{5, std::nullopt}}) {
        SCOPED_TRACE(loss.score);
        program.platform.events.clear();
        program.platform.errors.clear();
        loseWith(loss.score);
        gameAt(loss.score);
        EXPECT_EQ(rankAwaitingLostGame(program.app), loss.rank);
        moveMouse();
        EXPECT_EQ(offered(), loss.rank.has_value());
        if (loss.rank)
            EXPECT_EQ(main.Label8.text, std::to_string(*loss.rank));
        EXPECT_EQ(rankAwaitingLostGame(program.app), std::nullopt) << "offered once";
    }
}

TEST_F(RecordCheck, ofALostGameOffersOnceAtTheFirstMovement)
{
    startWith(table900);
    playerEnters("Ира");
    loseWith(600);
    moveMouse();
    EXPECT_EQ(main.Label8.text, "4");
    EXPECT_EQ(main.Label5.text, " "); // blanked by the Records window's close
    program.platform.events.clear();
    moveMouse();
    moveMouse();
    EXPECT_FALSE(offered());
    EXPECT_EQ(program.app.form3.score(4).stored, "600");
    EXPECT_EQ(program.app.form3.score(5).stored, "500"); // inserted once
}

// The Records window opened from the menu after a loss and closed ends the offer.
TEST_F(RecordCheck, ofALostGameEndsWhenTheRecordsWindowCloses)
{
    startWith(table900);
    loseWith(600);
    form1::BitBtn4Click(program.app);
    program.platform.close(FormId::Form3);
    moveMouse();
    EXPECT_FALSE(offered());
}

// A table that cannot be read is reported once per lost game, not at every mouse movement
// (which would leave the main window unusable by mouse); the next lost game reports it again.
TEST_F(RecordCheck, ofALostGameReportsAnUnreadableTableOncePerGame)
{
    startWith({"", "700", "700", "500", "400", "300", "200", "100", "50", "10"});
    loseWith(300);
    for (int movement = 0; movement < 5; ++movement)
        moveMouse();
    EXPECT_EQ(program.platform.errors, std::vector<std::string>{"'' is not a valid integer value."});

    check();            // New game: the lost game is skipped, the next one judged afresh
    main.Label4.text = "";
    main.Label5.text = " ";
    moveMouse();        // the deal blanked the result line
    loseWith(300);      // the same result again, from a new game
    moveMouse();
    moveMouse();
    EXPECT_EQ(program.platform.errors.size(), 2u);
}

// The report of a failing check comes once per lost game, but the check itself runs at every
// movement: once the Records window's showing has filled the shown texts from what was loaded,
// the next movement offers the place.
TEST_F(RecordCheck, ofALostGameGoesOnCheckingAfterItsFailureWasReported)
{
    writeTable(table900);
    folder.remove(nameFilePath(3)); // loading stops there: no shown text is filled at start-up
    program.app.startUp();
    ASSERT_EQ(program.platform.errors, std::vector<std::string>{"Cannot open file source\\3.txt."});
    program.platform.errors.clear();
    program.platform.events.clear();
    playerEnters("Ира");
    loseWith(5000);
    moveMouse();
    moveMouse();
    EXPECT_EQ(program.platform.errors, std::vector<std::string>{"'' is not a valid integer value."});
    EXPECT_FALSE(offered());

    form1::BitBtn4Click(program.app); // "Рекорды": rank 1 now reads 900
    moveMouse();
    EXPECT_TRUE(offered());
    EXPECT_EQ(main.Label8.text, "1");
    EXPECT_EQ(program.app.form3.name(1).stored, cp1251FromUtf8("Ира"));
    EXPECT_EQ(program.platform.errors.size(), 1u);
}

// The Records window already open from the menu shows the new row and the check waits until
// the player closes it, which saves the table and blanks the result line.
TEST_F(RecordCheck, withTheRecordsWindowAlreadyOpenWaitsUntilItCloses)
{
    startWith(table900);
    form1::BitBtn4Click(program.app);
    playerEnters("Ира");
    bool newRowShown = false;
    program.platform.player[FormId::Form3] = [&] {
        newRowShown = program.app.form3.name(1).shown.text == "Ира";
    };
    main.game.Score = 950;
    main.Label5.text = "Вы выиграли!";
    check();
    EXPECT_TRUE(newRowShown);
    EXPECT_FALSE(program.platform.isShowing(FormId::Form3));
    EXPECT_EQ(main.Label5.text, " ");
    EXPECT_EQ(folder.read(nameFilePath(1)), cp1251FromUtf8("Ира"));
}

} // namespace
} // namespace lumora
