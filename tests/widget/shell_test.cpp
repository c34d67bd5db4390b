// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The six windows as the player meets them: captions, client sizes, places, frames, the menu
// and its wiring.
#include "running_game.h"

#include "ui/board/board_widget.h"
#include "ui/board/drawing.h"
#include "ui/windows/main_form.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::RunningGame;
using testing::whenModalAppears;

struct WindowCase {
    FormId form;
    const char* caption;
    int width, height, left, top;
    bool closeBox;
};

TEST(Windows, haveTheirCaptionsSizesPlacesAndFrames)
{
    RunningGame game;
    const WindowCase cases[] = {
        {FormId::Form1, "Найди две одинаковые картинки!", 497, 321, 191, 114, true},
        {FormId::Form2, "О программе", 305, 132, 296, 122, true},
        {FormId::Form3, "Рекорды", 313, 290, 295, 145, true},
        {FormId::Form4, "Справка ", 383, 300, 279, 119, true},
        {FormId::Form5, "", 301, 114, 281, 213, false},
        {FormId::Form6, "Выбор рубашки", 247, 181, 314, 172, true},
    };
    for (const WindowCase& expected : cases) {
        SCOPED_TRACE(expected.caption);
        const QWidget& window = game.platform->form(expected.form);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(expected.caption));
        EXPECT_EQ(window.pos(), QPoint(expected.left, expected.top));
        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowCloseButtonHint), expected.closeBox);
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window.isVisible(), expected.form == FormId::Form1); // only the main window at start
        if (expected.form == FormId::Form1) {
            // The client area below the menu bar.
            const auto& main = static_cast<const ui::MainForm&>(window);
            EXPECT_EQ(main.board()->size(), QSize(expected.width, expected.height));
            EXPECT_EQ(window.height(), expected.height + main.menu()->height());
        } else {
            EXPECT_EQ(window.size(), QSize(expected.width, expected.height));
        }
    }
    EXPECT_TRUE(game.platform->form(FormId::Form1).windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

// A window of fixed size that a desktop makes full screen asks to be itself again; a desktop that
// makes it so again at once insists, and keeps it so, rather than the two taking turns.
TEST(Windows, askToKeepTheirSizeUnderFullScreenUnlessTheDesktopInsists)
{
    RunningGame game;
    QWidget& main = game.platform->form(FormId::Form1);
    main.setWindowState(Qt::WindowFullScreen); // as the desktop's change reaches the window
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.windowState() == Qt::WindowNoState; }));
    main.setWindowState(Qt::WindowFullScreen);
    QCoreApplication::processEvents(); // where a request to leave full screen would run
    EXPECT_EQ(main.windowState(), Qt::WindowFullScreen);
}

TEST(MainWindow, startsWithNewGameEnabledAndContinueDisabledInTabOrder)
{
    RunningGame game;
    ui::MainForm& main = game.platform->mainForm();
    EXPECT_TRUE(main.button1()->isEnabled());
    EXPECT_FALSE(main.button2()->isEnabled());
    EXPECT_EQ(main.button1()->text(), QString::fromUtf8("Новая игра"));
    EXPECT_EQ(main.button2()->text(), QString::fromUtf8("Продолжить"));
    // Continue comes first in the tab order, New game second, then the board.
    const auto nextTabStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (next != from && (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible()))
            next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(nextTabStop(main.button2()), main.button1());
    EXPECT_EQ(nextTabStop(main.button1()), main.board());
    EXPECT_EQ(nextTabStop(&main), main.button2());
    EXPECT_EQ(main.button1()->geometry(), QRect(344, 16, 129, 30));
    EXPECT_EQ(main.button2()->geometry(), QRect(344, 56, 129, 30));
}

// The menu as a tree of captions; "-" is a separator.
QStringList menuTree(const QMenuBar& bar)
{
    QStringList items;
    const std::function<void(const QList<QAction*>&, const QString&)> walk =
        [&](const QList<QAction*>& actions, const QString& indent) {
            for (QAction* action : actions) {
                items << indent + (action->isSeparator() ? QStringLiteral("-") : action->text());
                if (action->menu())
                    walk(action->menu()->actions(), indent + QStringLiteral("  "));
            }
        };
    walk(bar.actions(), QString());
    return items;
}

QAction* findAction(const QMenuBar& bar, const QString& path)
{
    QList<QAction*> actions = bar.actions();
    QAction* found = nullptr;
    for (const QString& caption : path.split(QLatin1Char('/'))) {
        found = nullptr;
        for (QAction* action : actions)
            if (action->text() == caption)
                found = action;
        if (!found)
            return nullptr;
        if (found->menu())
            actions = found->menu()->actions();
    }
    return found;
}

TEST(Menu, hasEveryItemInItsOrder)
{
    RunningGame game;
    const QStringList expected = QString::fromUtf8(
        "Игра|  Новая|  Тип игры|    Легкая|    Средняя|    Сложная|  -|  Выбор цвета поля|"
        "  Выбор рубашки|  Рекорды|  -|  Выход|Справка|  Справка|  О программе").split(QLatin1Char('|'));
    EXPECT_EQ(menuTree(*game.platform->mainForm().menu()), expected);
}

TEST(Menu, opensTheHelpAboutAndChooserWindowsModally)
{
    RunningGame game;
    const QMenuBar& bar = *game.platform->mainForm().menu();
    const std::pair<const char*, FormId> items[] = {
        {"Справка/Справка", FormId::Form4},
        {"Справка/О программе", FormId::Form2},
        {"Игра/Выбор рубашки", FormId::Form6},
    };
    for (const auto& [path, form] : items) {
        SCOPED_TRACE(path);
        QWidget* seen = nullptr;
        whenModalAppears([&](QWidget* modal) {
            seen = modal;
            modal->close();
        });
        findAction(bar, QString::fromUtf8(path))->trigger(); // returns once the window is closed
        EXPECT_EQ(seen, &game.platform->form(form));
        EXPECT_FALSE(game.platform->form(form).isVisible());
    }
}

TEST(Menu, showsTheRecordsWindowWithoutBlockingAndOnlyOnce)
{
    RunningGame game;
    QAction* records = findAction(*game.platform->mainForm().menu(), QString::fromUtf8("Игра/Рекорды"));
    records->trigger();
    const int windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
    records->trigger();
    QWidget& window = game.platform->form(FormId::Form3);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), windowsBefore);
    // The main window still takes commands meanwhile.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(Menu, exitEndsTheProgramThroughTheMainWindowsClose)
{
    RunningGame game;
    bool quit = false;
    QObject::connect(&game.platform->mainForm(), &ui::FormWidget::hidden, [&] { quit = true; });
    findAction(*game.platform->mainForm().menu(), QString::fromUtf8("Игра/Выход"))->trigger();
    EXPECT_TRUE(quit);
    EXPECT_FALSE(game.platform->mainForm().isVisible());
}

TEST(MouseMovement, overTheButtonsDoesNotReachTheWindow)
{
    RunningGame game;
    ui::MainForm& main = game.platform->mainForm();
    int boardMoves = 0;
    struct Counter : QObject {
        int& count;
        explicit Counter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseMove)
                ++count;
            return false;
        }
    } counter(boardMoves);
    main.board()->installEventFilter(&counter);
    QMouseEvent overButton(QEvent::MouseMove, QPointF(10, 10), main.button1()->mapToGlobal(QPointF(10, 10)),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(main.button1(), &overButton);
    EXPECT_EQ(boardMoves, 0);
    QTest::mouseMove(main.board(), QPoint(100, 100));
    QMouseEvent overBoard(QEvent::MouseMove, QPointF(30, 30), main.board()->mapToGlobal(QPointF(30, 30)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(main.board(), &overBoard);
    EXPECT_GE(boardMoves, 1);
}

} // namespace
} // namespace lumora

namespace lumora {
namespace {

// A field colour repaints the board's field and the labels without a colour of their own, and
// nothing else: the menu bar keeps the desktop's colour, the banner its own.
TEST(FieldColour, repaintsTheFieldButNotTheMenuBarOrTheBanner)
{
    RunningGame game;
    ui::MainForm& main = game.platform->mainForm();
    const QColor menuBefore = main.menu()->palette().color(QPalette::Window);
    game.app().form1.color = {0, 255, 64};
    game.app().form1.Label4 = {72, 72, true, "Игра окончена"};
    game.platform->refresh();
    const QImage board = main.board()->grab().toImage();
    // A pixel of the side panel between its frames, and one inside the banner's text box.
    EXPECT_EQ(board.pixelColor(400, 200), QColor(0, 255, 64));
    EXPECT_EQ(board.pixelColor(73, 74), ui::toQColor(colours::activeCaption));
    EXPECT_EQ(main.menu()->palette().color(QPalette::Window), menuBefore);
}

} // namespace
} // namespace lumora

namespace lumora {
namespace {

// Most events change nothing on screen: mouse movement above all must not repaint the board,
// while a change of the model does.
TEST(BoardPainting, followsChangesOfTheModelOnly)
{
    RunningGame game;
    ui::BoardWidget& board = *game.platform->mainForm().board();
    int paints = 0;
    struct PaintCounter : QObject {
        int& count;
        explicit PaintCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return false;
        }
    } counter(paints);
    QTest::qWait(50); // the first paints of a newly shown window
    board.installEventFilter(&counter);
    for (int x = 10; x < 300; x += 20) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 40), board.mapToGlobal(QPointF(x, 40)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&board, &move);
    }
    QApplication::processEvents();
    EXPECT_EQ(paints, 0);

    game.platform->run([&] { game.app().form1.Label1.text = "Угадали!"; });
    QApplication::processEvents();
    EXPECT_EQ(paints, 1);
}

} // namespace
} // namespace lumora
