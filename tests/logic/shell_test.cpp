// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shell: the start-up state of the main window, mouse routing through the card layers, the
// error report and its full-stop rule.
#include "app/menu.h"
#include "board/failure.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::FakeProgram;

TEST(StartUp, leavesTheBoardEmptyAndTheEasyLevelSet)
{
    FakeProgram program;
    program.platform.clock = 12345;
    program.app.startUp();
    const MainWindow& main = program.app.form1;

    EXPECT_EQ(main.game.randomState, 12345u); // seeded from the clock, once
    for (int card = 1; card <= CardCount; ++card) {
        SCOPED_TRACE(card);
        EXPECT_FALSE(main.face(card).visible);
        EXPECT_FALSE(main.back(card).visible);
        EXPECT_FALSE(main.matched(card).visible);
        for (const Image* image : {&main.face(card), &main.back(card), &main.matched(card)}) {
            EXPECT_EQ(image->left, slotLeft(card - 1));
            EXPECT_EQ(image->top, slotTop(card - 1));
        }
    }
    EXPECT_TRUE(main.Label1.visible && main.Label2.visible && main.Label3.visible);
    EXPECT_EQ(main.Label1.text + main.Label2.text + main.Label3.text, "");
    for (const Label* hidden : {&main.Label4, &main.Label5, &main.Label6, &main.Label7, &main.Label8})
        EXPECT_FALSE(hidden->visible);
    EXPECT_EQ(main.Label6.text, "Тип игры: легкая");
    EXPECT_TRUE(main.Button1.enabled);
    EXPECT_FALSE(main.Button2.enabled);
    EXPECT_FALSE(main.Timer1.enabled);
    EXPECT_EQ(main.game.MovesAllowed, 18);
    EXPECT_EQ(main.game.Score, 0);
    EXPECT_EQ(main.game.BackPicturePath, "");
    EXPECT_EQ(main.matched(4).width, 65); // Image04 is a pixel larger than the other images
}

// The click goes to the topmost visible image: matched above back above face.
TEST(MouseRouting, takesTheTopmostVisibleImage)
{
    MainWindow main;
    const int x = slotLeft(5) + 10;
    const int y = slotTop(5) + 10; // card set 6 stands at slot 5 before any deal
    EXPECT_EQ(main.topmostImageAt(x, y), std::nullopt); // nothing visible: nothing takes it

    main.face(6).visible = true;
    EXPECT_EQ(main.topmostImageAt(x, y), (CardImage{Layer::Face, 6}));
    main.back(6).visible = true;
    EXPECT_EQ(main.topmostImageAt(x, y), (CardImage{Layer::Back, 6}));
    main.matched(6).visible = true; // a matched card covers its visible back
    EXPECT_EQ(main.topmostImageAt(x, y), (CardImage{Layer::Matched, 6}));
    main.matched(6).visible = false; // a hidden image lets the click through
    EXPECT_EQ(main.topmostImageAt(x, y), (CardImage{Layer::Back, 6}));

    // Between the cards (the 16-pixel gap of two neighbouring slots) nothing takes the click.
    EXPECT_EQ(main.topmostImageAt(slotLeft(5) + 64, y), std::nullopt);
    EXPECT_EQ(main.topmostImageAt(slotLeft(5) + 63, y), (CardImage{Layer::Back, 6}));
}

TEST(ErrorBox, appendsAFullStopAfterCharactersThatComeAfterIt)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Cannot open file a.bmp", "Cannot open file a.bmp."},
        {"Unknown picture file extension (.xyz)", "Unknown picture file extension (.xyz)"},
        {"JPEG error #53", "JPEG error #53."},
        {"Stop!", "Stop!"},
        {"Ends in a full stop.", "Ends in a full stop."},
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Нет такого файла", "Нет такого файла."},
        {"x/", "x/."}, // "/" comes after "." in character order
        {"x-", "x-"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(errorBoxText(message), shown) << message;
}

TEST(Dispatch, reportsAFailureAndKeepsWhatWasDoneBeforeIt)
{
    FakeProgram program;
    int stepsDone = 0;
    const bool succeeded = program.app.dispatch([&] {
        ++stepsDone;
        throw Failure("Cannot open file pictures\\5.bmp");
        ++stepsDone;
    });
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(stepsDone, 1);
    ASSERT_EQ(program.platform.errors.size(), 1u);
    EXPECT_EQ(program.platform.errors[0], "Cannot open file pictures\\5.bmp.");
    EXPECT_TRUE(program.app.dispatch([] {}));
    EXPECT_EQ(program.platform.errors.size(), 1u);
}

TEST(MenuCommands, showTheirWindowsModallyOrWithoutBlocking)
{
    FakeProgram program;
    program.app.startUp();
    form1::N14Click(program.app);
    form1::N12Click(program.app);
    form1::BitBtn1Click(program.app);
    form1::BitBtn4Click(program.app);
    form1::BitBtn4Click(program.app); // already open: only comes to the front
    EXPECT_EQ(program.platform.events,
              (std::vector<std::string>{"modal 6", "close 6", "closed 6", "modal 4", "close 4",
                                        "closed 4", "modal 2", "close 2", "closed 2",
                                        "modeless 3", "modeless 3"}));
    EXPECT_TRUE(program.platform.isShowing(FormId::Form3));
}

} // namespace
} // namespace lumora
