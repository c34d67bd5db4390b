// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen-reader layer changes nothing a player sees: the same deal played with the mouse
// shows the same main window, pixel for pixel, with the layer made and without it; and Continue,
// which hands the keys to the board, shows a mouse player the window as it was.
#include "running_game.h"

#include "game/commands.h"
#include "ui/board/board_widget.h"
#include "ui/windows/main_form.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

using testing::RunningGame;

// A deal won with the mouse, a wrong pair on the way, then Continue clicked: the main window
// after each step.
std::vector<QImage> playedWithTheMouse(RunningGame& game)
{
    ui::MainForm& main = game.platform->mainForm();
    main.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    std::vector<QImage> seen;
    const auto look = [&] { seen.push_back(main.grab().toImage()); };
    const auto clickCard = [&](int card) {
        const int slot = game.app().form1.slotOf(card);
        QTest::mouseClick(main.board(), Qt::LeftButton, {}, QPoint(slotLeft(slot) + 32, slotTop(slot) + 32));
        look();
    };
    game.app().form1.game.randomState = 2026; // the same deal each time
    QTest::mouseClick(main.button1(), Qt::LeftButton);
    look();
    clickCard(1);
    clickCard(2);
    game.platform->run([&] { form1::Timer1Timer(game.app()); });
    look();
    for (int card = 1; card <= PairCount; ++card) {
        clickCard(card);
        clickCard(card + PairCount);
    }
    QTest::mouseClick(main.button2(), Qt::LeftButton);
    look();
    return seen;
}

TEST(ScreenReaderLayer, showsNothingAPlayerWouldSee)
{
    std::vector<QImage> plain;
    {
        RunningGame game;
        plain = playedWithTheMouse(game);
    }
    RunningGame game;
    // The layer made as a screen reader makes it: the windows', the board's and its parts'.
    ui::MainForm& main = game.platform->mainForm();
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(main.board());
    ASSERT_NE(board, nullptr);
    ASSERT_NE(QAccessible::queryAccessibleInterface(&main), nullptr);
    const std::vector<QImage> described = playedWithTheMouse(game);
    ASSERT_EQ(described.size(), plain.size());
    for (std::size_t step = 0; step < plain.size(); ++step)
        EXPECT_TRUE(described[step] == plain[step]) << "step " << step;

    // Continue gave the board the keys; a mouse player sees no frame, and the window is the one
    // the keys on "Новая игра" showed before.
    EXPECT_EQ(QApplication::focusWidget(), main.board());
    main.button1()->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(main.grab().toImage() == described.back());
}

} // namespace
} // namespace lumora
