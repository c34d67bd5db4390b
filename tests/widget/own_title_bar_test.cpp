// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the desktop leaves the frames to the program (mutter on Wayland), each window of the game
// has a title bar of the game's own: the buttons that work for that window, its whole title, and
// its client area below the bar as it stands elsewhere. The bars are given here on the offscreen
// platform, as the game gives them there.
#include "running_game.h"

#include "dialogs/chooser.h"
#include "ui/board/board_widget.h"
#include "ui/windows/main_form.h"
#include "ui/windows/title_bar.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::RunningGame;
using ui::TitleBar;
using Button = TitleBar::Button;

TEST(OwnTitleBar, offersTheButtonsThatWorkForEachWindowAndItsWholeTitle)
{
    RunningGame game;
    ui::MainForm main(*game.platform); // a main window not shown yet
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lumora"), QStringLiteral("x"),
                    QMessageBox::Ok, &main);
    const struct {
        const char* name;
        QWidget* window;
        QList<Button> buttons; // from the right
    } cases[] = {
        // Fixed in size: no window can be maximised. Only the main window can be minimised: a
        // dialog goes with the window it belongs to.
        {"main window", &main, {Button::Close, Button::Minimise}},
        {"About", &game.form(FormId::Form2), {Button::Close}},
        {"Records", &game.form(FormId::Form3), {Button::Close}},
        {"Help", &game.form(FormId::Form4), {Button::Close}},
        {"New record", &game.form(FormId::Form5), {}}, // no close box: the name is entered with OK
        {"card backs", &game.form(FormId::Form6), {Button::Close}},
        {"error box", &box, {Button::Close}},
    };
    for (const auto& [name, window, buttons] : cases) {
        SCOPED_TRACE(name);
        const QSize client = window->size();
        TitleBar* bar = TitleBar::attach(*window);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint))
            << "the toolkit's frame would be drawn besides";
        EXPECT_EQ(bar->buttons(), buttons);
        window->show();
        EXPECT_EQ(bar->shownTitle(), window->windowTitle()) << "the title is cut";
        EXPECT_TRUE(bar->titleRect().contains(
            QRect(bar->titleRect().center() - QPoint(2, 2), QSize(4, 4))));
        for (const Button button : buttons)
            EXPECT_FALSE(bar->buttonRect(button).intersects(bar->titleRect()));
        if (window != &box) { // the box sizes itself to its text when it shows
            EXPECT_EQ(window->size(), client + QSize(0, TitleBar::Height));
        }
        EXPECT_EQ(bar->geometry(), QRect(0, 0, window->width(), TitleBar::Height));
        window->hide();
    }
}

// The client area lies below the bar as it lies in a window the desktop frames: the chooser's
// previews are drawn and double-clicked there, the main window's menu bar and board follow.
TEST(OwnTitleBar, keepsTheClientAreaWholeBelowTheBar)
{
    RunningGame game;
    ui::MainForm main(*game.platform);
    TitleBar::attach(main);
    main.show();
    EXPECT_EQ(main.menu()->geometry().top(), TitleBar::Height);
    EXPECT_EQ(main.board()->mapTo(&main, QPoint(0, 0)),
              QPoint(0, TitleBar::Height + main.menu()->height()));

    QWidget& chooser = game.form(FormId::Form6);
    TitleBar::attach(chooser);
    chooser.show();
    const QImage shown = chooser.grab().toImage();
    const QColor skyBlue(166, 202, 240);
    const Image& preview = game.app().form6.preview(2);
    const int middle = preview.left + preview.width / 2;
    // Its top edge: the window's colour just above, the picture just below.
    EXPECT_EQ(shown.pixelColor(middle, TitleBar::Height + preview.top - 2), skyBlue);
    EXPECT_NE(shown.pixelColor(middle, TitleBar::Height + preview.top + 2), skyBlue);
    // Near its bottom, where the preview below it would lie without the bar.
    QTest::mouseDClick(&chooser, Qt::LeftButton, Qt::NoModifier,
                       QPoint(middle, TitleBar::Height + preview.top + preview.height - 4));
    EXPECT_EQ(game.app().form6.Label1.text, backPicturePath(2))
        << "a double-click on a preview did not choose it";
}

// The bar's close box closes the window as the desktop's does: its close step runs.
TEST(OwnTitleBar, closeBoxClosesTheWindow)
{
    RunningGame game;
    QWidget& help = game.form(FormId::Form4);
    TitleBar* bar = TitleBar::attach(help);
    help.show();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->buttonRect(Button::Close).center());
    EXPECT_FALSE(help.isVisible());
}

} // namespace
} // namespace lumora
