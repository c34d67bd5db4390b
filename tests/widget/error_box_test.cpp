// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screen shows around an error box: the model as the failing handler left it, before
// the box opens and after it closes, with the flip-back timer running on while it is open and
// the main window taking no input meanwhile.
#include "running_game.h"

#include "game/commands.h"
#include "ui/board/board_widget.h"
#include "ui/windows/main_form.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>

namespace lumora {
namespace {

using testing::PlayFolder;
using testing::RunningGame;

// A box held open at most this long while the test waits for what should happen meanwhile.
constexpr qint64 boxHeldAtMostMs = 3000;

class ScreenAroundErrors : public ::testing::Test {
protected:
    explicit ScreenAroundErrors(const std::function<void(const PlayFolder&)>& beforeStart = {})
        : game({}, beforeStart), main(game.app().form1),
          window(game.platform->mainForm()), board(*window.board())
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QPoint centreOf(int card) const { return {main.back(card).left + 32, main.back(card).top + 32}; }
    void clickCard(int card) { QTest::mouseClick(&board, Qt::LeftButton, {}, centreOf(card)); }

    // The pixel at a point of the board as the window's last drawing left it on the screen.
    QRgb onScreen(QPoint at) const
    {
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        return shot.pixel(board.mapTo(&window, at));
    }

    // The board on the screen, but for the two buttons above it, is what a drawing of the
    // model makes now.
    bool boardOnScreenIsTheModel() const
    {
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        QImage shown = shot.copy(QRect(board.mapTo(&window, QPoint(0, 0)), board.size()))
                           .convertToFormat(QImage::Format_RGB32);
        QImage model = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (QImage* image : {&shown, &model}) {
            QPainter painter(image);
            for (const QPushButton* button : {window.button1(), window.button2()})
                painter.fillRect(QRect(button->mapTo(&window, QPoint(0, 0)) -
                                           board.mapTo(&window, QPoint(0, 0)),
                                       button->size()),
                                 Qt::black);
        }
        return shown == model;
    }

    RunningGame game;
    MainWindow& main;
    ui::MainForm& window;
    ui::BoardWidget& board;
};

// A New game whose deal fails at a missing face picture has moved every card and shown the
// backs; the box opens over that board, not over the one before the click.
TEST_F(ScreenAroundErrors, boxOpensOverWhatTheFailingHandlerDid)
{
    QTest::mouseClick(window.button1(), Qt::LeftButton);
    clickCard(1);
    QApplication::processEvents();
    const QPoint turnedUp = centreOf(1);
    const QRgb backOnScreen = onScreen(centreOf(2));
    ASSERT_NE(onScreen(turnedUp), backOnScreen);
    game.folder.remove("pictures\\5.bmp");

    bool backsShownUnderTheBox = false;
    QElapsedTimer held;
    game.errors.readyToClose = [&] {
        if (!held.isValid())
            held.start();
        // Every slot holds a card back now; card 1's face, still visible, lies beneath its back.
        backsShownUnderTheBox =
            onScreen(turnedUp) == backOnScreen && boardOnScreenIsTheModel();
        return backsShownUnderTheBox || held.elapsed() > boxHeldAtMostMs;
    };
    QTest::mouseClick(window.button1(), Qt::LeftButton);
    EXPECT_EQ(game.errors.texts, QStringList{"Cannot open file pictures\\5.bmp."});
    EXPECT_TRUE(backsShownUnderTheBox);
    QApplication::processEvents();
    EXPECT_TRUE(boardOnScreenIsTheModel());
}

// While the box is open the main window's input runs nothing, however it reaches the window (Qt
// hands keys queued behind a menu command to the closed menu, which chooses its item again): the
// menu command, the button, a card. Once the box is closed the board takes clicks again.
TEST_F(ScreenAroundErrors, mainWindowTakesNoInputWhileTheBoxIsOpen)
{
    QTest::mouseClick(window.button1(), Qt::LeftButton);
    game.folder.remove("pictures\\5.bmp");
    QMenu* gameMenu = window.menu()->actions().constFirst()->menu();
    QAction* newGame = gameMenu->actions().constFirst();
    bool inputScheduled = false;
    bool inputGiven = false;
    game.errors.readyToClose = [&] {
        // Given from an event of its own, as queued input comes: a box that it opened would be
        // closed and counted too.
        if (!std::exchange(inputScheduled, true))
            QTimer::singleShot(0, [&] {
                inputGiven = true;
                newGame->trigger();
                window.button1()->click();
                clickCard(1);
            });
        return inputGiven;
    };
    // Chosen with the keys: F10 opens the menu on "Новая", Enter chooses it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.button1(), Qt::Key_F10);
    ASSERT_EQ(QApplication::activePopupWidget(), gameMenu);
    QTest::keyClick(gameMenu, Qt::Key_Return);
    EXPECT_EQ(game.errors.texts, QStringList{"Cannot open file pictures\\5.bmp."});
    ASSERT_TRUE(inputGiven);
    EXPECT_FALSE(main.face(1).visible);
    clickCard(1);
    EXPECT_TRUE(main.face(1).visible);
}

// A part of the board painted while the model has changed (as when a part is uncovered, or a
// button above it repainted) must not pass for a drawing of the whole: the rest of the board
// is drawn from the model once the handler ends.
TEST_F(ScreenAroundErrors, partOfTheBoardPaintedEarlyLeavesNoStaleRest)
{
    QTest::mouseClick(window.button1(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(boardOnScreenIsTheModel());
    game.platform->run([&] {
        main.Label1.text = "Угадали!";
        board.repaint(QRect(0, 0, 8, 8));
    });
    QApplication::processEvents();
    EXPECT_TRUE(boardOnScreenIsTheModel());
}

// The face of pair 1 with damaged data: its header loads, its first drawing fails.
std::string damagedJpeg()
{
    std::ifstream in(std::string(LUMORA_DATA_DIR) + "/pictures/2.jpg", std::ios::binary);
    std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t scan = file.rfind("\xFF\xDA");
    const std::size_t dataStart = scan + 2 + (static_cast<unsigned char>(file[scan + 2]) << 8 |
                                               static_cast<unsigned char>(file[scan + 3]));
    std::size_t at = dataStart + (file.size() - dataStart) * 4 / 5;
    while (file[at - 1] == '\xFF')
        ++at;
    // A second scan where a single-scan file must end.
    return file.insert(at, std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10));
}

class DamagedFace : public ScreenAroundErrors {
protected:
    DamagedFace()
        : ScreenAroundErrors([](const PlayFolder& folder) {
              folder.write("pictures\\2.jpg", damagedJpeg());
          })
    {
    }
};

// The wrong pair that first shows the damaged face starts the flip-back timer; the failure of
// the drawing is reported while it runs, so the cards turn back 400 ms after the pair, with
// the box still open, and not 400 ms after the box is closed.
TEST_F(DamagedFace, failingFirstDrawingIsReportedWhileTheFlipBackRuns)
{
    QTest::mouseClick(window.button1(), Qt::LeftButton);
    ASSERT_TRUE(game.errors.texts.isEmpty());
    clickCard(2);
    bool turnedBackUnderTheBox = false;
    QElapsedTimer held;
    game.errors.readyToClose = [&] {
        if (!held.isValid())
            held.start();
        turnedBackUnderTheBox = !main.face(1).visible && !main.face(2).visible;
        return turnedBackUnderTheBox || held.elapsed() > boxHeldAtMostMs;
    };
    clickCard(1); // the wrong pair: face 1 is drawn for the first time
    ASSERT_EQ(game.errors.texts.size(), 1);
    EXPECT_TRUE(game.errors.texts[0].startsWith("JPEG error #")) << game.errors.texts[0].toStdString();
    EXPECT_TRUE(turnedBackUnderTheBox);
    QApplication::processEvents();
    EXPECT_TRUE(boardOnScreenIsTheModel());
}

} // namespace
} // namespace lumora
