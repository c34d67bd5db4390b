// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture missing from the play folder, reported to the player in the program's error box.
#include "record_entry.h"
#include "running_game.h"

#include <gtest/gtest.h>

namespace lumora::window {
namespace {

// The error box: titled with the program's name, and not the New-record window.
std::optional<TopWindow> errorBox(const XServer& x)
{
    const std::optional<TopWindow> entry = newRecordWindow(x);
    for (const TopWindow& window : x.windows())
        if (!window.overrideRedirect && window.title == "Lumora" && window.width > 1 &&
            (!entry || entry->id != window.id))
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

} // namespace
} // namespace lumora::window
