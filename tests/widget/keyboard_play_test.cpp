// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window played with the keys: the board's cursor and its focus frame, Space and Enter
// acting as a click on the slot, a lost game's record offered at the first key, and the menus
// opened with F10 and Alt.
#include "running_game.h"

#include "game/commands.h"
#include "ui/board/board_widget.h"
#include "ui/windows/main_form.h"

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace lumora {
namespace {

using testing::RunningGame;
using testing::waitUntilActive;
using testing::whenModalAppears;

class KeyboardPlay : public ::testing::Test {
protected:
    KeyboardPlay()
        : main(game.platform->mainForm()), model(game.app().form1), board(*main.board())
    {
        main.activateWindow();
        EXPECT_TRUE(waitUntilActive(main));
    }

    // A key as the player presses it: it goes to the open menu, or else to the widget that has
    // the focus.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        if (key < 0x100 || key >= Qt::Key_Escape) {
            QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
            return;
        }
        // A letter of another script: QTest knows only ASCII by name.
        const QString letter = QString(QChar(static_cast<char16_t>(key))).toLower();
        QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(key), letter, modifiers);
    }

    // A closed dialog gives the keys back to the main window, as the desktop does.
    void backToMainWindow()
    {
        main.activateWindow();
        ASSERT_TRUE(waitUntilActive(main));
    }

    void tabToBoard()
    {
        for (int tabs = 0; tabs < 4 && !board.hasFocus(); ++tabs)
            press(Qt::Key_Tab);
        ASSERT_TRUE(board.hasFocus());
    }

    // Walks the cursor to a slot with the arrow keys.
    void moveCursorTo(int slot)
    {
        while (board.cursorSlot() % 4 < slot % 4)
            press(Qt::Key_Right);
        while (board.cursorSlot() % 4 > slot % 4)
            press(Qt::Key_Left);
        while (board.cursorSlot() / 4 < slot / 4)
            press(Qt::Key_Down);
        while (board.cursorSlot() / 4 > slot / 4)
            press(Qt::Key_Up);
        ASSERT_EQ(board.cursorSlot(), slot);
    }

    int slotOf(int card) const
    {
        for (int slot = 0; slot < SlotCount; ++slot)
            if (model.cardAt(slot) == card)
                return slot;
        return -1;
    }

    // A game lost with a score that earns rank 1 of the shipped table.
    void loseWithRecordScore()
    {
        game.platform->run([this] {
            model.game.Score = 6000;
            model.Label4 = {72, 72, true, "Игра окончена"};
            model.Label5 = {8, 144, true, "Ваш результат: 6000"};
        });
    }

    QImage boardImage() const { return board.grab().toImage(); }

    RunningGame game;
    ui::MainForm& main;
    MainWindow& model;
    ui::BoardWidget& board;
};

TEST_F(KeyboardPlay, theBoardComesAfterTheButtonsAndItsCursorMovesByArrowsHomeAndEnd)
{
    EXPECT_TRUE(main.button1()->hasFocus()); // "Продолжить" is disabled at start
    press(Qt::Key_Tab);
    EXPECT_TRUE(board.hasFocus());
    EXPECT_EQ(board.cursorSlot(), 0);
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int slot;
    } steps[] = {
        {Qt::Key_Up, Qt::NoModifier, 0},          {Qt::Key_Left, Qt::NoModifier, 0},
        {Qt::Key_Right, Qt::NoModifier, 1},       {Qt::Key_Down, Qt::NoModifier, 5},
        {Qt::Key_End, Qt::NoModifier, 7},         {Qt::Key_Right, Qt::NoModifier, 7},
        {Qt::Key_Home, Qt::NoModifier, 4},        {Qt::Key_End, Qt::ControlModifier, 15},
        {Qt::Key_Down, Qt::NoModifier, 15},       {Qt::Key_Left, Qt::KeypadModifier, 14},
        {Qt::Key_Home, Qt::ControlModifier, 0},   {Qt::Key_Right, Qt::ShiftModifier, 0},
    };
    for (const auto& step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(board.cursorSlot(), step.slot) << "key " << step.key << " to slot " << step.slot;
    }
    // The cursor stays where it was across deals.
    moveCursorTo(6);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Space); // "Новая игра"
    EXPECT_TRUE(model.back(1).visible);
    press(Qt::Key_Tab);
    EXPECT_TRUE(board.hasFocus());
    EXPECT_EQ(board.cursorSlot(), 6);
}

TEST_F(KeyboardPlay, spaceAndEnterActOnTheTopmostImageOfTheSlotAsAClickThere)
{
    tabToBoard();
    press(Qt::Key_Space); // before the first deal nothing lies there
    EXPECT_EQ(model.Label2.text, "");

    game.platform->run([this] { form1::Button1Click(game.app()); });
    const int card = model.cardAt(board.cursorSlot());
    press(Qt::Key_Space);
    EXPECT_TRUE(model.face(card).visible);
    EXPECT_EQ(model.Label2.text, "Очки: 0");

    // A card turned up shows its face, which takes no click.
    model.Label2.text = "";
    press(Qt::Key_Return);
    EXPECT_EQ(model.Label2.text, "");

    moveCursorTo(slotOf(twinOf(card)));
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(model.matched(card).visible);
    EXPECT_EQ(model.game.Score, 100);

    // A wrong pair turned back shows the matched cards' backs beneath their pictures again; the
    // picture on top still takes the key.
    const auto notOf = [](std::initializer_list<int> cards) {
        int other = 1;
        while (std::find(cards.begin(), cards.end(), pairNumberOf(other)) != cards.end())
            ++other;
        return other;
    };
    const int first = notOf({pairNumberOf(card)});
    const int second = notOf({pairNumberOf(card), pairNumberOf(first)});
    moveCursorTo(slotOf(first));
    press(Qt::Key_Space);
    moveCursorTo(slotOf(second));
    press(Qt::Key_Space);
    ASSERT_EQ(model.Label1.text, "Неверно...");
    game.platform->run([this] { form1::Timer1Timer(game.app()); });
    ASSERT_TRUE(model.back(card).visible);
    moveCursorTo(slotOf(card));
    press(Qt::Key_Space);
    EXPECT_FALSE(model.face(card).visible);
    EXPECT_EQ(model.game.Score, 100);
    EXPECT_EQ(model.game.MovesUsed, 1);
    EXPECT_TRUE(game.errors.texts.isEmpty()) << game.errors.texts.join(' ').toStdString();
}

// The frame lies in the margin around the slot, black, white, white, black from the inside out,
// so it shows on any card and any field colour; it changes no other pixel.
TEST_F(KeyboardPlay, theFocusFrameShowsOnEveryLayerAndFieldColourWithTheKeyboardOnly)
{
    game.platform->run([this] { form1::Button1Click(game.app()); });
    tabToBoard();
    // The pair at slot 5 found once, so that its matched image holds its picture.
    const int card = model.cardAt(5);
    moveCursorTo(slotOf(twinOf(card)));
    press(Qt::Key_Space);
    moveCursorTo(5);
    press(Qt::Key_Space);
    ASSERT_TRUE(model.matched(card).visible);

    const QRect slot(slotLeft(5), slotTop(5), 64, 64);
    const auto inRing = [&](QPoint at) {
        return slot.adjusted(-4, -4, 4, 4).contains(at) && !slot.contains(at);
    };
    // face, back, matched image visible
    const std::tuple<const char*, bool, bool, bool> layers[] = {
        {"face down", false, true, false},
        {"turned up", true, false, false},
        {"matched", false, true, true},
        {"off the board", false, false, false},
    };
    const Colour fields[] = {colours::inactiveCaption, {0, 0, 0}, {255, 255, 255}, {0, 0, 255}};
    for (const auto& [layer, face, back, matched] : layers) {
        for (const Colour& field : fields) {
            SCOPED_TRACE(std::string(layer) + " on " + std::to_string(field.red) + "," +
                         std::to_string(field.green) + "," + std::to_string(field.blue));
            model.face(card).visible = face;
            model.back(card).visible = back;
            model.matched(card).visible = matched;
            model.color = field;
            game.platform->refresh();
            press(Qt::Key_Shift); // the keys in use
            ASSERT_TRUE(board.showsCursor());
            const QImage framed = boardImage();
            QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(400, 300)); // the side panel
            EXPECT_TRUE(board.hasFocus());
            EXPECT_FALSE(board.showsCursor());
            const QImage plain = boardImage();

            for (int distance = 1; distance <= 4; ++distance) {
                const QColor expected = distance == 1 || distance == 4 ? Qt::black : Qt::white;
                for (const QPoint at : {QPoint(slot.left() - distance, slot.center().y()),
                                        QPoint(slot.right() + distance, slot.top()),
                                        QPoint(slot.center().x(), slot.top() - distance),
                                        QPoint(slot.left(), slot.bottom() + distance)})
                    EXPECT_EQ(framed.pixelColor(at), expected) << at.x() << "," << at.y();
            }
            int otherChanges = 0;
            for (int y = 0; y < framed.height(); ++y)
                for (int x = 0; x < framed.width(); ++x)
                    otherChanges += framed.pixel(x, y) != plain.pixel(x, y) && !inRing({x, y}) ? 1 : 0;
            EXPECT_EQ(otherChanges, 0);
        }
    }
}

TEST_F(KeyboardPlay, theFrameHidesWithoutTheFocusAndWhenTheFocusCameAfterAMouseClick)
{
    game.platform->run([this] { form1::Button1Click(game.app()); });
    const QImage unfocused = boardImage();
    tabToBoard();
    EXPECT_NE(boardImage(), unfocused);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(board.hasFocus());
    EXPECT_EQ(boardImage(), unfocused);

    // A mouse player wins a deal: "Новая игра", clicked last, is disabled and passes the focus
    // on to the board, which shows no frame for it.
    QTest::mouseClick(main.button1(), Qt::LeftButton);
    for (int pair = 1; pair <= PairCount; ++pair) {
        for (int card : {pair, twinOf(pair)}) {
            const QPoint centre(model.back(card).left + 32, model.back(card).top + 32);
            QTest::mouseClick(&board, Qt::LeftButton, {}, centre);
        }
    }
    ASSERT_EQ(model.Label4.text, "Вы выиграли!");
    EXPECT_TRUE(board.hasFocus());
    EXPECT_FALSE(board.showsCursor());
}

TEST_F(KeyboardPlay, aKeyAfterALostGameOffersTheRecordBeforeItActs)
{
    tabToBoard();
    loseWithRecordScore();
    QWidget& entry = game.platform->form(FormId::Form5);
    int cursorWhenOffered = -1;
    whenModalAppears([&](QWidget* modal) {
        EXPECT_EQ(modal, &entry);
        cursorWhenOffered = board.cursorSlot();
        ASSERT_TRUE(waitUntilActive(*modal));
        whenModalAppears([](QWidget* records) { records->close(); });
        press(Qt::Key_Return);
    });
    press(Qt::Key_Right);
    EXPECT_EQ(cursorWhenOffered, 0);
    EXPECT_EQ(board.cursorSlot(), 1); // the key did its own work after the offer
    EXPECT_EQ(game.folder.read("source\\11.txt"), "6000");
    EXPECT_EQ(model.Label5.text, " ");

    // Once only: the next key just moves the cursor.
    backToMainWindow();
    press(Qt::Key_Right);
    EXPECT_EQ(board.cursorSlot(), 2);
    EXPECT_FALSE(entry.isVisible());
}

TEST_F(KeyboardPlay, spaceOnNewGameAfterALostGameOffersTheRecordThenDeals)
{
    loseWithRecordScore();
    ASSERT_TRUE(main.button1()->hasFocus());
    QStringList steps;
    whenModalAppears([&](QWidget* entry) {
        steps << QStringLiteral("offer, banner: ") + QString::fromStdString(model.Label4.text);
        ASSERT_TRUE(waitUntilActive(*entry));
        whenModalAppears([](QWidget* records) { records->close(); });
        press(Qt::Key_Return);
    });
    press(Qt::Key_Space);
    steps << QStringLiteral("dealt: ") + (model.back(1).visible && !model.Label4.visible ? "yes" : "no");
    EXPECT_EQ(steps, (QStringList{QStringLiteral("offer, banner: Игра окончена"),
                                  QStringLiteral("dealt: yes")}));
    EXPECT_EQ(game.folder.read("source\\11.txt"), "6000");
}

TEST_F(KeyboardPlay, aKeyInAnotherWindowOrTheMenuMakesNoOffer)
{
    loseWithRecordScore();
    QWidget& help = game.platform->form(FormId::Form4);
    help.show();
    ASSERT_TRUE(waitUntilActive(help));
    press(Qt::Key_Down);
    help.close();
    backToMainWindow();

    // The menu, once open, has the keys to itself.
    QAction* gameTitle = main.menu()->actions().constFirst();
    main.menu()->setActiveAction(gameTitle);
    ASSERT_EQ(QApplication::activePopupWidget(), gameTitle->menu());
    QTest::keyClick(gameTitle->menu(), Qt::Key_Down);
    QTest::keyClick(gameTitle->menu(), Qt::Key_Escape);
    EXPECT_EQ(model.Label5.text, "Ваш результат: 6000");
    EXPECT_FALSE(game.platform->isShowing(FormId::Form5));
}

TEST_F(KeyboardPlay, f10AndAltOpenTheMenusWithTheirFirstItemSelected)
{
    QMenuBar& bar = *main.menu();
    QMenu* gameMenu = bar.actions().at(0)->menu();
    QMenu* helpMenu = bar.actions().at(1)->menu();
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QMenu* menu;
    } openers[] = {
        {Qt::Key_F10, Qt::NoModifier, gameMenu},
        {0x0418 /* И */, Qt::AltModifier, gameMenu},
        {0x0421 /* С */, Qt::AltModifier, helpMenu},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.key);
        press(opener.key, opener.modifiers);
        ASSERT_EQ(QApplication::activePopupWidget(), opener.menu);
        EXPECT_EQ(opener.menu->activeAction(), opener.menu->actions().constFirst());
        // One Escape closes the menu and gives the keys back to the button.
        QTest::keyClick(opener.menu, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(bar.activeAction(), nullptr);
        EXPECT_TRUE(main.button1()->hasFocus());
    }
    press(Qt::Key_Space); // "Новая игра" deals rather than the menu opening again
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(model.back(1).visible);

    // The arrows and Enter work the menus: "Тип игры", Right into the levels, "Сложная".
    tabToBoard();
    press(Qt::Key_F10);
    QTest::keyClick(gameMenu, Qt::Key_Down);
    QTest::keyClick(gameMenu, Qt::Key_Right);
    auto* levels = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(levels, gameMenu);
    EXPECT_EQ(levels->activeAction()->text(), QString::fromUtf8("Легкая"));
    QTest::keyClick(levels, Qt::Key_Down);
    QTest::keyClick(levels, Qt::Key_Down);
    QTest::keyClick(levels, Qt::Key_Return);
    EXPECT_EQ(model.Label6.text, "Тип игры: сложная");
    EXPECT_EQ(model.game.MovesAllowed, 7);
    EXPECT_TRUE(model.back(1).visible);

    // No letter of an item or a title is marked for Alt.
    for (QMenu* menu : {gameMenu, helpMenu, levels})
        for (QAction* action : menu->actions())
            EXPECT_FALSE(action->text().contains(QLatin1Char('&'))) << action->text().toStdString();
    for (QAction* title : bar.actions())
        EXPECT_FALSE(title->text().contains(QLatin1Char('&')));
}

// The keys that desktop programs answer: each item shows the first of its keys, as Qt menus show
// shortcuts, and no other item has one.
TEST_F(KeyboardPlay, theMenusShowTheKeysPlayersKnow)
{
    const std::map<QString, QList<QKeySequence>> expected{
        {QString::fromUtf8("Новая"), {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}},
        {QString::fromUtf8("Выход"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {QString::fromUtf8("Справка"), {QKeySequence(Qt::Key_F1)}},
    };
    int withKeys = 0;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->menu()) {
                EXPECT_TRUE(action->shortcuts().isEmpty()) << action->text().toStdString();
                walk(action->menu()->actions());
                continue;
            }
            const auto keys = expected.find(action->text());
            EXPECT_EQ(action->shortcuts(), keys == expected.end() ? QList<QKeySequence>{} : keys->second)
                << action->text().toStdString();
            withKeys += keys != expected.end() ? 1 : 0;
        }
    };
    walk(main.menu()->actions());
    EXPECT_EQ(withKeys, 3);
}

// F2 and Ctrl+N deal as "Новая" does, F1 opens Help, Ctrl+Q ends the game as "Выход" does,
// wherever the window's keys are: on a button or on the board.
TEST_F(KeyboardPlay, theKeysPlayersKnowRunTheirMenuCommands)
{
    for (const bool onTheBoard : {false, true}) {
        SCOPED_TRACE(onTheBoard ? "on the board" : "on a button");
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_F2, Qt::KeyboardModifiers{}},
              std::pair{Qt::Key_N, Qt::KeyboardModifiers{Qt::ControlModifier}}}) {
            SCOPED_TRACE(QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString());
            if (onTheBoard)
                tabToBoard();
            press(key, modifiers);
            ASSERT_TRUE(model.back(1).visible) << "no deal";
            // A card turned, then a new deal: every card face down again.
            game.platform->run([this] { model.face(model.cardAt(0)).visible = true; });
            press(key, modifiers);
            EXPECT_FALSE(model.face(model.cardAt(0)).visible);
            EXPECT_TRUE(model.back(model.cardAt(0)).visible);
        }
        QWidget* help = nullptr;
        whenModalAppears([&](QWidget* modal) {
            help = modal;
            modal->close();
        });
        press(Qt::Key_F1); // returns once the window is closed
        EXPECT_EQ(help, &game.platform->form(FormId::Form4));
        backToMainWindow();
    }
    bool ended = false;
    QObject::connect(&main, &ui::FormWidget::hidden, [&] { ended = true; });
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(main.isVisible());
}

// After a lost game the first key offers the record, a shortcut as any other key, and then its
// command runs. (With Ctrl+N and Ctrl+Q, Ctrl's own press is that first key.)
TEST_F(KeyboardPlay, aShortcutAfterALostGameOffersTheRecordBeforeItsCommand)
{
    // The same score twice: rank 1, then rank 2 below it.
    const struct {
        Qt::Key key;
        const char* command;
        const char* scoreFile;
    } shortcuts[] = {{Qt::Key_F2, "dealt", "source\\11.txt"}, {Qt::Key_F1, "Help", "source\\22.txt"}};
    for (const auto& shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.command);
        loseWithRecordScore();
        game.platform->run([this] { model.game.gameOffered = false; });
        QStringList steps;
        const auto named = [this](QWidget* window) {
            return window == &game.platform->form(FormId::Form5)   ? "offer"
                   : window == &game.platform->form(FormId::Form4) ? "Help"
                                                                   : "another window";
        };
        whenModalAppears([&](QWidget* entry) {
            steps << named(entry);
            ASSERT_TRUE(waitUntilActive(*entry));
            whenModalAppears([&](QWidget* records) {
                records->close();
                if (shortcut.key == Qt::Key_F1)
                    whenModalAppears([&](QWidget* help) {
                        steps << named(help);
                        help->close();
                    });
            });
            press(Qt::Key_Return);
        });
        press(shortcut.key);
        if (model.back(1).visible && !model.Label4.visible)
            steps << "dealt";
        EXPECT_EQ(steps, (QStringList{"offer", shortcut.command}));
        EXPECT_EQ(game.folder.read(shortcut.scoreFile), "6000");
        backToMainWindow();
    }
}

// While a modal window stands open the main window takes no command, a shortcut's neither: not
// from a key sent to the main window, nor from one that Qt matched before the window opened and
// that reaches the command only now.
TEST_F(KeyboardPlay, noShortcutActsWhileAModalWindowStandsOpen)
{
    game.platform->run([this] { form1::Button1Click(game.app()); });
    const int card = model.cardAt(0);
    game.platform->run([&] { model.face(card).visible = true; });
    QList<QAction*> commands;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (!action->shortcuts().isEmpty())
                commands << action;
            if (action->menu())
                walk(action->menu()->actions());
        }
    };
    walk(main.menu()->actions());
    ASSERT_EQ(commands.size(), 3);

    bool untouched = false;
    whenModalAppears([&](QWidget* help) {
        ASSERT_TRUE(waitUntilActive(*help));
        for (QAction* command : commands) {
            for (const QKeySequence& keys : command->shortcuts()) {
                SCOPED_TRACE(keys.toString().toStdString());
                const QKeyCombination combination = keys[0];
                QTest::keyClick(main.button1(), combination.key(), combination.keyboardModifiers());
                QShortcutEvent matchedBefore(keys, 0);
                QCoreApplication::sendEvent(command, &matchedBefore);
            }
        }
        untouched = help->isVisible() && help == QApplication::activeModalWidget() &&
                    main.isVisible() && model.face(card).visible;
        help->close();
    });
    press(Qt::Key_F1); // returns once Help is closed
    EXPECT_TRUE(untouched) << "a command ran while Help stood open";
    EXPECT_TRUE(model.face(card).visible);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// F10 opens "Игра" with its first item selected wherever the keys are: on the bar after Alt
// pressed alone, whichever title it marks, or in a menu of the bar already open. One Escape then
// gives the keys back to the button that had them.
TEST_F(KeyboardPlay, f10OpensTheGameMenuWhateverTheBarHolds)
{
    QMenuBar& bar = *main.menu();
    QMenu* gameMenu = bar.actions().at(0)->menu();
    const std::pair<const char*, std::function<void()>> states[] = {
        {"Alt alone", [] { press(Qt::Key_Alt, Qt::AltModifier); }},
        {"Alt alone, then Right",
         [] {
             press(Qt::Key_Alt, Qt::AltModifier);
             press(Qt::Key_Right);
         }},
        {"\"Справка\" open", [] { press(0x0421 /* С */, Qt::AltModifier); }},
        {"\"Выход\" selected",
         [] {
             press(Qt::Key_F10);
             press(Qt::Key_Up);
         }},
        {"the levels open",
         [] {
             press(Qt::Key_F10);
             press(Qt::Key_Down);
             press(Qt::Key_Right);
         }},
    };
    for (const auto& [state, reach] : states) {
        SCOPED_TRACE(state);
        reach();
        ASSERT_TRUE(bar.hasFocus() || QApplication::activePopupWidget() != nullptr);
        press(Qt::Key_F10);
        ASSERT_EQ(QApplication::activePopupWidget(), gameMenu);
        EXPECT_EQ(gameMenu->activeAction(), gameMenu->actions().constFirst());
        press(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(bar.activeAction(), nullptr);
        EXPECT_TRUE(main.button1()->hasFocus());
    }
}

// Alt pressed alone gives the bar the keys: the title that holds them looks as it does with its
// menu open, so that the player sees where the keys went. Under the mouse a title looks as before.
TEST_F(KeyboardPlay, theTitleThatHoldsTheKeysIsDrawnAsChosen)
{
    QMenuBar& bar = *main.menu();
    const QList<QAction*> titles = bar.actions();
    const auto barImage = [&bar] { return bar.grab().toImage(); };
    const auto titleImage = [&](QAction* title) {
        return barImage().copy(bar.actionGeometry(title));
    };
    const QImage idle = barImage();
    const auto idleTitle = [&](QAction* title) { return idle.copy(bar.actionGeometry(title)); };

    press(Qt::Key_Alt, Qt::AltModifier);
    ASSERT_TRUE(bar.hasFocus());
    std::vector<QImage> heldByKeys;
    for (QAction* held : titles) {
        for (QAction* title : titles)
            if (title != held)
                EXPECT_EQ(titleImage(title), idleTitle(title)) << title->text().toStdString();
        heldByKeys.push_back(titleImage(held));
        EXPECT_NE(heldByKeys.back(), idleTitle(held)) << held->text().toStdString();
        press(Qt::Key_Right);
    }
    press(Qt::Key_Escape);
    EXPECT_FALSE(bar.hasFocus());
    EXPECT_EQ(barImage(), idle);

    QTest::mouseMove(&bar, bar.actionGeometry(titles.at(1)).center());
    EXPECT_EQ(barImage(), idle);

    for (int i = 0; i < titles.size(); ++i) {
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(titles.at(i)).center());
        ASSERT_EQ(QApplication::activePopupWidget(), titles.at(i)->menu());
        EXPECT_EQ(titleImage(titles.at(i)), heldByKeys.at(static_cast<size_t>(i)))
            << titles.at(i)->text().toStdString();
        QTest::keyClick(titles.at(i)->menu(), Qt::Key_Escape);
    }
}

// Escape on a menu of the bar, however it was opened, closes it and leaves the keys where they
// were: the board keeps its frame and its keys at once. In the levels it goes back one menu.
TEST_F(KeyboardPlay, escapeOnAMenuOfTheBarGivesTheKeysBackToTheBoard)
{
    QMenuBar& bar = *main.menu();
    QAction* gameTitle = bar.actions().constFirst();
    QMenu* gameMenu = gameTitle->menu();
    game.platform->run([this] { form1::Button1Click(game.app()); });
    tabToBoard();
    const auto expectBoardHasTheKeys = [&] {
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(bar.activeAction(), nullptr);
        EXPECT_TRUE(board.hasFocus());
        EXPECT_TRUE(board.showsCursor());
    };

    press(Qt::Key_F10);
    ASSERT_EQ(QApplication::activePopupWidget(), gameMenu);
    QTest::keyClick(gameMenu, Qt::Key_Escape);
    expectBoardHasTheKeys();
    press(Qt::Key_Right);
    EXPECT_EQ(board.cursorSlot(), 1);
    const int card = model.cardAt(1);
    press(Qt::Key_Space);
    EXPECT_TRUE(model.face(card).visible);

    press(Qt::Key_F10);
    QTest::keyClick(gameMenu, Qt::Key_Down);
    QTest::keyClick(gameMenu, Qt::Key_Right);
    QWidget* levels = QApplication::activePopupWidget();
    ASSERT_NE(levels, gameMenu);
    QTest::keyClick(levels, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), gameMenu);
    QTest::keyClick(gameMenu, Qt::Key_Escape);
    expectBoardHasTheKeys();

    // Opened from the bar after Alt alone gave it the keys.
    press(Qt::Key_Alt, Qt::AltModifier);
    ASSERT_TRUE(bar.hasFocus());
    press(Qt::Key_Down);
    ASSERT_EQ(QApplication::activePopupWidget(), gameMenu);
    QTest::keyClick(gameMenu, Qt::Key_Escape);
    expectBoardHasTheKeys();
    press(Qt::Key_Left);
    EXPECT_EQ(board.cursorSlot(), 0);

    // Opened by a click on its title.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(gameTitle).center());
    ASSERT_EQ(QApplication::activePopupWidget(), gameMenu);
    QTest::keyClick(gameMenu, Qt::Key_Escape);
    expectBoardHasTheKeys();
    press(Qt::Key_Right);
    EXPECT_EQ(board.cursorSlot(), 1);
    EXPECT_TRUE(game.errors.texts.isEmpty()) << game.errors.texts.join(' ').toStdString();
}

} // namespace
} // namespace lumora
