// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture missing from the play folder, reported to the player in the program's error box,
// once however many keys wait behind the command that failed.
#include "record_entry.h"
#include "running_game.h"

#include <gtest/gtest.h>

namespace lumora::window {
namespace {

// The error box: titled with the program's name, and not the New-record window.
std::optional<TopWindow> errorBox(const XServer& x)
{
    const std::optional<TopWindow> entry = newRecordWindow(x);
    for (const TopWindow& window : errorBoxes(x))
        if (!entry || entry->id != window.id)
            return window;
    return std::nullopt;
}

TEST(MissingPicture, NewGameReportsTheFileInABoxTitledLumoraAndTheProgramGoesOn)
{
    XServer x;
    RunningGame game(x, {"pictures/5.bmp"});
    game.clickNewGame();
    std::optional<TopWindow> box;
    ASSERT_TRUE(waitUntil([&] { return (box = errorBox(x)).has_value(); }))
        << "no error box for the missing pictures\\5.bmp";

    // An error box: the error icon, a red disc, beside the message.
    const auto redPixels = [&] {
        int red = 0;
        for (const Rgb& pixel : x.read(box->left, box->top, box->width, box->height).pixels)
            red += pixel.red > 180 && pixel.green < 80 && pixel.blue < 80 ? 1 : 0;
        return red;
    };
    EXPECT_TRUE(waitUntil([&] { return redPixels() > 100; })) << "no error icon in the box";
    EXPECT_TRUE(game.running());

    x.focus(*box);
    x.key("Return");
    ASSERT_TRUE(waitUntil([&] { return !errorBox(x).has_value(); })) << "the box did not close";
    // Enter closes it, and the deal got as far as the failing file: sixteen card backs lie on the board.
    const auto sixteenBacks = [&] {
        const ScreenArea back = game.slot(0);
        if (back == game.emptySlot())
            return false;
        for (int slot = 1; slot < BoardSlots; ++slot)
            if (game.slot(slot) != back)
                return false;
        return true;
    };
    EXPECT_TRUE(waitUntil(sixteenBacks)) << "the board does not show sixteen card backs";
    EXPECT_TRUE(game.running());
    EXPECT_TRUE(x.window(mainWindowTitle).has_value());
}

// Enter pressed twenty times at once on "Новая" in the menu opened by F10, while the program
// stalls: the first press deals and fails at the missing picture, and the presses queued behind
// it run no command of the main window while its box stands open. The program takes input in the
// order it came: once the box is closed and F10 opens the menu again, every press of the burst
// has been handled.
TEST(MissingPicture, KeysQueuedBehindTheFailingCommandShowNoSecondBox)
{
    XServer x;
    x.moveTo(1023, 767); // away from every window: the keys go where the test gives them
    RunningGame game(x, {"pictures/2.jpg"});
    x.focus(*x.window(mainWindowTitle));
    x.key("F10");
    ASSERT_TRUE(waitUntil([&] { return menusOpen(x) == 1; })) << "F10 opened no menu";
    game.pause();
    x.key("Return", {}, 20);
    game.resume();

    std::optional<TopWindow> box;
    ASSERT_TRUE(waitUntil([&] { return (box = errorBox(x)).has_value(); }))
        << "no error box for the missing pictures\\2.jpg";
    x.focus(*box);
    x.key("Return");
    ASSERT_TRUE(waitUntil([&] { return errorBoxes(x).empty(); }))
        << errorBoxes(x).size() << " error boxes stand open after Enter in the first";

    // The game goes on: the menu opens again, and no box came after the one closed.
    x.focus(*x.window(mainWindowTitle));
    x.key("F10");
    ASSERT_TRUE(waitUntil([&] { return menusOpen(x) == 1; })) << "F10 opened no menu after the box";
    EXPECT_TRUE(errorBoxes(x).empty());
    x.key("Escape");
    EXPECT_TRUE(waitUntil([&] { return menusOpen(x) == 0; }));
    EXPECT_TRUE(game.running());
}

} // namespace
} // namespace lumora::window
