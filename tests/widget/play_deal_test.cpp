// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A deal played through the real main window: the buttons and mouse clicks at the card
// positions, a wrong pair that turns back once the event loop has run the flip-back timer, the
// win and Continue.
#include "running_game.h"

#include "board/picture.h"
#include "ui/board/board_widget.h"
#include "ui/windows/main_form.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::RunningGame;

class PlayDeal : public ::testing::Test {
protected:
    PlayDeal() : main(game.app().form1), board(*game.platform->mainForm().board()) {}

    QPoint centreOf(int card) const
    {
        const Image& back = main.back(card);
        return {back.left + 32, back.top + 32};
    }

    void clickCard(int card) { QTest::mouseClick(&board, Qt::LeftButton, {}, centreOf(card)); }

    // What the window shows at the card's centre, against the pixel of the picture there.
    bool shows(int card, const Image& image) const
    {
        const QImage shot = board.grab().toImage();
        const QPoint at = centreOf(card);
        return image.picture && shot.pixel(at) == image.picture->drawable().at(32, 32);
    }

    RunningGame game;
    MainWindow& main;
    ui::BoardWidget& board;
};

TEST_F(PlayDeal, throughTheWindowWithAWrongPairTurningBackAfter400Milliseconds)
{
    ui::MainForm& window = game.platform->mainForm();
    QTest::mouseClick(window.button1(), Qt::LeftButton);
    ASSERT_TRUE(game.errors.texts.isEmpty()) << game.errors.texts.join(" ").toStdString();
    for (int card = 1; card <= CardCount; ++card)
        ASSERT_TRUE(main.back(card).visible) << card;
    EXPECT_TRUE(shows(1, main.back(1)));

    clickCard(1);
    QElapsedTimer sinceWrongPair;
    sinceWrongPair.start();
    clickCard(2);
    EXPECT_EQ(main.Label1.text, "Неверно...");
    EXPECT_EQ(main.Label3.text, "Осталось 17 ходов");
    EXPECT_TRUE(shows(1, main.face(1)));
    EXPECT_TRUE(shows(2, main.face(2)));
    QTest::qWait(100);
    if (sinceWrongPair.elapsed() < 350) // unless the machine stalled the test meanwhile
        EXPECT_TRUE(main.face(1).visible) << "the flip-back waits its 400 ms";
    QTRY_VERIFY_WITH_TIMEOUT(!main.face(1).visible && !main.face(2).visible, 5000);
    EXPECT_TRUE(shows(1, main.back(1)));
    EXPECT_TRUE(shows(2, main.back(2)));

    for (int pair = 1; pair <= PairCount; ++pair) {
        clickCard(pair + PairCount); // the higher card first: the pair is found either way
        clickCard(pair);
        if (pair < PairCount)
            EXPECT_TRUE(shows(pair, main.matched(pair))) << pair;
    }
    EXPECT_EQ(main.Label4.text, "Вы выиграли!");
    EXPECT_EQ(main.game.Score, 3600);
    EXPECT_FALSE(window.button1()->isEnabled());
    EXPECT_TRUE(window.button2()->isEnabled());

    // A click on the disabled "Новая игра" does nothing; "Продолжить" deals the next board.
    QTest::mouseClick(window.button1(), Qt::LeftButton);
    EXPECT_TRUE(main.Label4.visible);
    QTest::mouseClick(window.button2(), Qt::LeftButton);
    EXPECT_FALSE(main.Label4.visible);
    EXPECT_TRUE(window.button1()->isEnabled());
    EXPECT_FALSE(window.button2()->isEnabled());
    clickCard(5);
    EXPECT_EQ(main.Label2.text, "Очки: 3600");
    EXPECT_TRUE(shows(5, main.face(5)));
    EXPECT_TRUE(game.errors.texts.isEmpty()) << game.errors.texts.join(" ").toStdString();
}

} // namespace
} // namespace lumora
