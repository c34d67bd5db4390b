// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of the board chosen by the player: a card back picked by a double-click in the
// chooser, and a field colour confirmed in the colour dialog.
#include "memory_player.h"
#include "running_game.h"

#include <gtest/gtest.h>

#include <thread>

namespace lumora::window {
namespace {

// Slots that the chooser, open at (314, 172), leaves in view: the left column.
constexpr int uncoveredSlots[] = {0, 4, 8, 12};

TEST(Appearance, CardBackChosenByDoubleClickShowsOnTheBoardAndInTheNextDeal)
{
    XServer x;
    RunningGame game(x);
    MemoryPlayer player(game, 18);
    game.clickNewGame();
    player.expectNewGame();
    const ScreenArea firstBack = game.slot(0);

    game.chooseFromGameMenu(game_menu::CardBack);
    std::optional<TopWindow> chooser;
    ASSERT_TRUE(waitUntil([&] { return (chooser = x.window("Выбор рубашки")).has_value(); }));
    EXPECT_EQ(chooser->frameLeft, 314);
    EXPECT_EQ(chooser->frameTop, 172);
    const auto preview = [&](int n) {
        return x.read(chooser->left + 8 + 80 * ((n - 1) % 3), chooser->top + 8 + 80 * ((n - 1) / 3),
                      64, 64);
    };
    // Preview 1 is the back the board shows; preview 3 another picture.
    ASSERT_TRUE(waitUntil([&] { return preview(1) == firstBack; })) << "previews not shown";
    const ScreenArea third = preview(3);
    ASSERT_NE(third, firstBack);

    // A single click chooses nothing.
    x.click(chooser->left + 88 + 32, chooser->top + 8 + 32);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (int slot : uncoveredSlots)
        EXPECT_EQ(game.slot(slot), firstBack) << "a single click changed slot " << slot;

    // A double-click shows the new back on every face-down card at once.
    x.doubleClick(chooser->left + 168 + 32, chooser->top + 8 + 32);
    EXPECT_TRUE(waitUntil([&] {
        for (int slot : uncoveredSlots)
            if (game.slot(slot) != third)
                return false;
        return true;
    })) << "the board does not show back 3 while the chooser is open";

    x.closeWindow(*chooser);
    ASSERT_TRUE(waitUntil([&] { return !x.window("Выбор рубашки").has_value(); }));
    // The part of the board the chooser covered is repainted once it is gone.
    waitUntil([&] {
        for (int slot = 0; slot < BoardSlots; ++slot)
            if (game.slot(slot) != third)
                return false;
        return true;
    });
    for (int slot = 0; slot < BoardSlots; ++slot)
        EXPECT_EQ(game.slot(slot), third) << "slot " << slot;

    // The next deal keeps the chosen back.
    game.clickSlot(0);
    ASSERT_TRUE(waitUntil([&] { return game.slot(0) != third; }));
    game.clickNewGame();
    player.expectNewGame();
    EXPECT_EQ(game.slot(0), third);
    EXPECT_TRUE(game.running());
}

// One of the colour dialog's basic colours: red 170, green 85, blue 127.
constexpr Rgb chosenColour{170, 85, 127};

TEST(Appearance, FieldColourConfirmedInTheColourDialogShowsOnTheBoard)
{
    XServer x;
    RunningGame game(x);
    const auto fieldPixels = [&](const Rgb& colour) {
        // An empty board cell, where the field shows through the hatch, and the side panel.
        return game.slot(0).count(colour) + game.readClient(330, 110, 150, 100).count(colour);
    };
    EXPECT_GT(fieldPixels(fieldColourAtStart), 10000);

    const auto before = x.windows();
    game.chooseFromGameMenu(game_menu::FieldColour);
    std::optional<TopWindow> dialog;
    ASSERT_TRUE(waitUntil([&] {
        for (const TopWindow& window : x.windows())
            if (!window.overrideRedirect && window.width > 200 && window.title != mainWindowTitle &&
                window.title != "Lumora")
                dialog = window;
        return dialog.has_value();
    })) << "the colour dialog did not open";

    // The player picks the swatch of that colour and confirms with Enter.
    std::optional<std::pair<int, int>> swatch;
    ASSERT_TRUE(waitUntil([&] {
        const ScreenArea shown = x.read(dialog->left, dialog->top, dialog->width, dialog->height);
        for (int yy = 2; yy < shown.height - 2 && !swatch; ++yy)
            for (int xx = 2; xx < shown.width - 2 && !swatch; ++xx)
                if (shown.at(xx, yy) == chosenColour && shown.at(xx + 2, yy + 2) == chosenColour)
                    swatch = std::make_pair(dialog->left + xx + 2, dialog->top + yy + 2);
        return swatch.has_value();
    })) << "no swatch of " << describe(chosenColour) << " in the colour dialog";
    x.focus(*dialog);
    x.click(swatch->first, swatch->second);
    x.key("Return");
    ASSERT_TRUE(waitUntil([&] { return !x.window(dialog->title).has_value(); }))
        << "Enter did not confirm the colour dialog";

    EXPECT_TRUE(waitUntil([&] { return fieldPixels(chosenColour) > 10000; }))
        << "the board does not show the confirmed colour";
    EXPECT_EQ(fieldPixels(fieldColourAtStart), 0);
    EXPECT_TRUE(game.running());
}

} // namespace
} // namespace lumora::window
