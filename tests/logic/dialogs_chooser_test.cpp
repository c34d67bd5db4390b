// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Card-back chooser: the default back, the previews reloaded on every showing, a choice
// applied at once to the board and taken over by later deals, and the two failures.
#include "app/menu.h"
#include "dialogs/chooser.h"
#include "dialogs/chooser_words.h"
#include "game/commands.h"
#include "logic/picture_files.h"
#include "support/fake_platform.h"
#include "support/play_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lumora {
namespace {

using testing::FakeProgram;
using testing::PlayFolder;

// Writes a plain grey JPEG of the given size under a program path.
void writeJpeg(const PlayFolder& folder, const std::string& path, int width, int height)
{
    const std::vector<std::uint8_t> grey(static_cast<std::size_t>(width * height), 0x90);
    folder.write(path, testing::encodeJpeg(width, height, 1, JCS_GRAYSCALE, grey, false));
}

// The natural width of card back n's picture in a fresh folder.
constexpr int backWidth(int backNumber) { return 40 + backNumber; }

// A copy of data/ with card back n a JPEG backWidth(n) pixels wide, so that the width of an
// image's picture tells which back it holds.
class BackWidthFolder : public PlayFolder {
public:
    BackWidthFolder()
    {
        for (int n = 1; n <= BackCount; ++n)
            writeJpeg(*this, backPicturePath(n), backWidth(n), 64);
    }
};

// The natural width of an image's picture; 0 for an empty image.
int pictureWidth(const Image& image) { return image.picture ? image.picture->naturalWidth() : 0; }

// Which of the six backs each of the sixteen back images holds, by picture width.
std::vector<int> backsOnTheBoard(const MainWindow& main)
{
    std::vector<int> backs;
    for (int card = 1; card <= CardCount; ++card)
        backs.push_back(pictureWidth(main.back(card)) - backWidth(0));
    return backs;
}

std::vector<int> sixteenOf(int backNumber) { return std::vector<int>(CardCount, backNumber); }

class Chooser : public ::testing::Test {
protected:
    Chooser() { program.app.startUp(); }

    // Opens the chooser from the menu; the player double-clicks preview n, then closes it.
    void chooseInTheChooser(int backNumber)
    {
        program.platform.player[FormId::Form6] = [this, backNumber] {
            app().dispatch([this, backNumber] { form6::previewDoubleClick(app(), backNumber); });
        };
        form1::N14Click(app());
        program.platform.player.erase(FormId::Form6);
    }

    Lumora& app() { return program.app; }
    const std::vector<std::string>& errors() { return program.platform.errors; }

    BackWidthFolder folder;
    FakeProgram program;
};

TEST_F(Chooser, startsWithBackOneAndEmptyPreviewsInTwoRows)
{
    const ChooserWindow& chooser = app().form6;
    EXPECT_EQ(chooser.Label1.text, "pictures\\1\\1.jpg");
    EXPECT_FALSE(chooser.Label1.visible);
    EXPECT_EQ(chooser.ChosenBackPath, "");
    const std::pair<int, int> places[BackCount] = {{8, 8},  {88, 8},  {168, 8},
                                                   {8, 88}, {88, 88}, {168, 88}};
    for (int n = 1; n <= BackCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(std::pair(chooser.preview(n).left, chooser.preview(n).top), places[n - 1]);
        EXPECT_EQ(std::pair(chooser.preview(n).width, chooser.preview(n).height), std::pair(64, 64));
        EXPECT_EQ(chooser.preview(n).picture, nullptr);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(Chooser, reloadsTheSixPreviewsEachTimeItIsShown)
{
    form1::N14Click(app());
    for (int n = 1; n <= BackCount; ++n)
        EXPECT_EQ(pictureWidth(app().form6.preview(n)), backWidth(n)) << n;

    // A file changed between two showings is read again, though its preview holds a picture.
    writeJpeg(folder, backPicturePath(5), 33, 64);
    form1::N14Click(app());
    EXPECT_EQ(pictureWidth(app().form6.preview(5)), 33);
    EXPECT_EQ(pictureWidth(app().form6.preview(6)), backWidth(6));
    EXPECT_TRUE(errors().empty());
    // Showing and closing the chooser chooses nothing.
    EXPECT_EQ(app().form6.Label1.text, backPicturePath(1));
    EXPECT_EQ(app().form6.ChosenBackPath, "");
}

TEST_F(Chooser, eachDoubleClickHandlerChoosesItsOwnBack)
{
    using Handler = void (*)(Lumora&);
    const std::pair<Handler, int> handlers[] = {
        {form6::Image1DblClick, 1}, {form6::Image2Click, 2},    {form6::Image3DblClick, 3},
        {form6::Image4DblClick, 4}, {form6::Image5DblClick, 5}, {form6::Image6DblClick, 6},
    };
    for (const auto& [handler, backNumber] : handlers) {
        SCOPED_TRACE(backNumber);
        handler(app());
        EXPECT_EQ(app().form6.ChosenBackPath, backPicturePath(backNumber));
        EXPECT_EQ(app().form6.Label1.text, backPicturePath(backNumber));
        EXPECT_EQ(backsOnTheBoard(app().form1), sixteenOf(backNumber));
    }
}

// A choice before the first deal fills the hidden back layer, and the first deal shows it.
TEST_F(Chooser, choiceBeforeTheFirstDealIsWhatTheFirstDealShows)
{
    chooseInTheChooser(5);
    EXPECT_EQ(app().form6.Label1.text, "pictures\\1\\5.jpg");
    EXPECT_EQ(backsOnTheBoard(app().form1), sixteenOf(5));
    for (const Image& back : app().form1.backs)
        EXPECT_FALSE(back.visible);

    form1::Button1Click(app());
    EXPECT_EQ(app().form1.game.BackPicturePath, "pictures\\1\\5.jpg");
    EXPECT_EQ(backsOnTheBoard(app().form1), sixteenOf(5));
    for (const Image& back : app().form1.backs)
        EXPECT_TRUE(back.visible);
    EXPECT_TRUE(errors().empty());
}

// What the player sees of each card: the visible flags of its three images.
struct CardLook {
    bool face, back, matched;
    friend bool operator==(const CardLook&, const CardLook&) = default;
};

std::vector<CardLook> lookOfTheBoard(const MainWindow& main)
{
    std::vector<CardLook> look;
    for (int card = 1; card <= CardCount; ++card)
        look.push_back({main.face(card).visible, main.back(card).visible, main.matched(card).visible});
    return look;
}

TEST_F(Chooser, choiceInTheMiddleOfAGameChangesOnlyTheBacksPictures)
{
    form1::Button1Click(app());
    form1::backImageClick(app(), 1);
    form1::backImageClick(app(), 9); // the pair of cards 1 and 9 is found
    form1::backImageClick(app(), 2); // card 2 is turned up, waiting for its twin
    MainWindow& main = app().form1;
    ASSERT_TRUE(main.matched(1).visible && main.matched(9).visible && main.face(2).visible);

    const std::vector<CardLook> lookBefore = lookOfTheBoard(main);
    const GameVariables gameBefore = main.game;
    const std::vector<std::string> textsBefore{main.Label1.text, main.Label2.text,
                                               main.Label3.text, main.Label4.text,
                                               main.Label5.text, main.Label6.text};
    chooseInTheChooser(3);

    // Every back image holds back 3: the face-down cards show it at once, and the turned-up and
    // matched cards keep showing their faces above or instead of it.
    EXPECT_EQ(backsOnTheBoard(main), sixteenOf(3));
    EXPECT_EQ(lookOfTheBoard(main), lookBefore);
    EXPECT_EQ(main.game.Score, gameBefore.Score);
    EXPECT_EQ(main.game.Streak, gameBefore.Streak);
    EXPECT_EQ(main.game.PairPoints, gameBefore.PairPoints);
    EXPECT_EQ(main.game.MovesUsed, gameBefore.MovesUsed);
    EXPECT_EQ(main.game.BackPicturePath, gameBefore.BackPicturePath); // the board's copy waits
    EXPECT_EQ((std::vector<std::string>{main.Label1.text, main.Label2.text, main.Label3.text,
                                        main.Label4.text, main.Label5.text, main.Label6.text}),
              textsBefore);
    for (int card = 1; card <= CardCount; ++card)
        EXPECT_EQ(pictureWidth(main.face(card)), 64) << card; // faces untouched
    EXPECT_TRUE(errors().empty());
}

// New game, a level command and Continue all take the current back over when they deal.
TEST_F(Chooser, laterDealsUseTheChosenBack)
{
    using Command = void (*)(Lumora&);
    const std::pair<const char*, Command> commands[] = {
        {"New game", form1::Button1Click}, {"Легкая", form1::N5Click},
        {"Средняя", form1::N6Click},       {"Сложная", form1::N7Click},
        {"Continue", form1::Button2Click},
    };
    int backNumber = 1;
    form1::Button1Click(app());
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        backNumber = backNumber % BackCount + 1;
        chooseInTheChooser(backNumber);
        // Something else on the board's backs shows that the deal loads them again.
        for (Image& back : app().form1.backs)
            back.picture.reset();
        command(app());
        EXPECT_EQ(app().form1.game.BackPicturePath, backPicturePath(backNumber));
        EXPECT_EQ(backsOnTheBoard(app().form1), sixteenOf(backNumber));
    }
    EXPECT_TRUE(errors().empty());
}

// "pictures\1\4.jpg" missing: reported once, and the chooser opens all the same with the
// previews before it loaded and those from it on as they were.
TEST_F(Chooser, missingPreviewIsReportedOnceAndTheChooserStillOpens)
{
    form1::N14Click(app()); // every preview holds its picture
    writeJpeg(folder, backPicturePath(6), 20, 64);
    writeJpeg(folder, backPicturePath(2), 21, 64);
    folder.remove(backPicturePath(4));
    bool playerSawTheChooser = false;
    program.platform.player[FormId::Form6] = [&] { playerSawTheChooser = true; };
    form1::N14Click(app());

    EXPECT_TRUE(playerSawTheChooser);
    EXPECT_EQ(errors(), std::vector<std::string>{"Cannot open file pictures\\1\\4.jpg."});
    EXPECT_EQ(pictureWidth(app().form6.preview(2)), 21); // before the failure: reloaded
    EXPECT_EQ(pictureWidth(app().form6.preview(4)), backWidth(4));
    EXPECT_EQ(pictureWidth(app().form6.preview(6)), backWidth(6)); // after it: not reached

    // At the first showing the failing preview and those after it stay empty.
    FakeProgram fresh;
    fresh.app.startUp();
    form1::N14Click(fresh.app);
    EXPECT_EQ(fresh.platform.errors.size(), 1u);
    EXPECT_EQ(pictureWidth(fresh.app.form6.preview(3)), backWidth(3));
    for (int n = 4; n <= BackCount; ++n)
        EXPECT_EQ(fresh.app.form6.preview(n).picture, nullptr) << n;
}

// A back that cannot be loaded changes neither the board nor the current back, so the next
// deal uses the back chosen before.
TEST_F(Chooser, missingBackLeavesTheBoardAndTheCurrentBackAsTheyWere)
{
    form1::Button1Click(app());
    chooseInTheChooser(2);
    folder.remove(backPicturePath(4));
    EXPECT_FALSE(app().dispatch([this] { form6::Image4DblClick(app()); }));

    EXPECT_EQ(errors(), std::vector<std::string>{"Cannot open file pictures\\1\\4.jpg."});
    EXPECT_EQ(app().form6.ChosenBackPath, "pictures\\1\\4.jpg");
    EXPECT_EQ(app().form6.Label1.text, "pictures\\1\\2.jpg");
    EXPECT_EQ(backsOnTheBoard(app().form1), sixteenOf(2));

    form1::Button1Click(app());
    EXPECT_EQ(app().form1.game.BackPicturePath, "pictures\\1\\2.jpg");
    EXPECT_EQ(backsOnTheBoard(app().form1), sixteenOf(2));
    EXPECT_EQ(errors().size(), 1u);
}

// A player who cannot see the previews hears the back chosen, and finds the back in use marked
// when the chooser opens again; a back that could not be loaded is not told as chosen.
TEST_F(Chooser, tellsTheBackChosenAndMarksTheOneInUse)
{
    const auto names = [this] {
        std::vector<std::string> all;
        for (int n = 1; n <= BackCount; ++n)
            all.push_back(backPreviewName(app().form6, n));
        return all;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Рубашка 1, решётка, выбрана", "Рубашка 2, полоски",
                                                 "Рубашка 3, горошек", "Рубашка 4, кольца",
                                                 "Рубашка 5, волны", "Рубашка 6, шахматная клетка"}));
    app().takeAnnouncements();
    chooseInTheChooser(6);
    EXPECT_EQ(app().takeAnnouncements(),
              (std::vector<SpokenLine>{{FormId::Form6, "Выбрана рубашка 6, шахматная клетка."}}));
    EXPECT_EQ(names()[0], "Рубашка 1, решётка");
    EXPECT_EQ(names()[5], "Рубашка 6, шахматная клетка, выбрана");

    folder.remove(backPicturePath(4));
    chooseInTheChooser(4);
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().back(), "Cannot open file pictures\\1\\4.jpg.");
    EXPECT_EQ(app().takeAnnouncements(), std::vector<SpokenLine>{});
    EXPECT_EQ(names()[5], "Рубашка 6, шахматная клетка, выбрана");
}

TEST_F(Chooser, doubleClickOutsideTheSixPreviewsDoesNothing)
{
    for (int n : {0, 7, -1}) {
        form6::previewDoubleClick(app(), n);
        EXPECT_EQ(app().form6.ChosenBackPath, "") << n;
    }
}

} // namespace
} // namespace lumora
