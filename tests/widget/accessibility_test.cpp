// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the game: the board's cards as a sighted player sees them, the
// status lines, the buttons and the windows, read through Qt's accessibility interface.
#include "running_game.h"

#include "dialogs/chooser.h"
#include "game/board_words.h"
#include "game/commands.h"
#include "ui/board/board_widget.h"
#include "ui/windows/main_form.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace lumora {
namespace {

using testing::RunningGame;

// Card k lies in slot (5k mod 16): every slot taken once, and the cards' numbers out of reading
// order, so that an order by card number shows.
int slotOfCard(int card) { return (5 * card) % SlotCount; }

// Lays the sixteen cards face down as a deal does, without loading their pictures.
void layFaceDown(MainWindow& model)
{
    for (int card = 1; card <= CardCount; ++card) {
        for (Image* image : {&model.face(card), &model.back(card), &model.matched(card)}) {
            image->left = slotLeft(slotOfCard(card));
            image->top = slotTop(slotOfCard(card));
            image->visible = false;
        }
        model.back(card).visible = true;
    }
}

class BoardReading : public ::testing::Test {
protected:
    QAccessibleInterface* board() const
    {
        return QAccessible::queryAccessibleInterface(game.platform->mainForm().board());
    }

    std::vector<QAccessibleInterface*> parts() const
    {
        std::vector<QAccessibleInterface*> found;
        for (int index = 0; index < board()->childCount(); ++index)
            found.push_back(board()->child(index));
        return found;
    }

    QStringList names() const
    {
        QStringList found;
        for (QAccessibleInterface* part : parts())
            found << part->text(QAccessible::Name);
        return found;
    }

    // The part that tells of the card in this slot.
    QAccessibleInterface* cardInSlot(int slot) const
    {
        const QString place = QString::fromUtf8("Ряд %1, столбец %2").arg(slot / 4 + 1).arg(slot % 4 + 1);
        for (QAccessibleInterface* part : parts())
            if (part->role() == QAccessible::Graphic && part->text(QAccessible::Description) == place)
                return part;
        return nullptr;
    }

    QPoint slotCentre(int slot) const
    {
        return game.platform->mainForm().board()->mapToGlobal(
            QPoint(slotLeft(slot) + 32, slotTop(slot) + 32));
    }

    void update(const std::function<void(MainWindow&)>& change)
    {
        change(game.app().form1);
        game.platform->refresh();
    }

    RunningGame game;
};

TEST_F(BoardReading, beforeTheFirstDealTheBoardHasNothingToSay)
{
    // At start the verdict, score and moves lines are shown but empty: nothing to hear.
    EXPECT_EQ(board()->text(QAccessible::Name), QString::fromUtf8("Игровое поле"));
    EXPECT_EQ(board()->childCount(), 0);

    // A line cleared to a blank says nothing either; a line with text is read as it stands.
    update([](MainWindow& model) {
        model.Label1.text = " ";
        model.Label6.visible = true;
    });
    ASSERT_EQ(board()->childCount(), 1);
    QAccessibleInterface* gameType = board()->child(0);
    EXPECT_EQ(gameType->text(QAccessible::Name), QString::fromUtf8("Тип игры: легкая"));
    EXPECT_EQ(gameType->text(QAccessible::Description), QString::fromUtf8("Уровень сложности"));
    EXPECT_EQ(gameType->role(), QAccessible::StaticText);
}

TEST_F(BoardReading, faceDownCardsSayOnlyThatTheyAreFaceDownRowByRow)
{
    update(layFaceDown);
    const std::vector<QAccessibleInterface*> cards = parts();
    ASSERT_EQ(cards.size(), std::size_t{CardCount});
    for (int slot = 0; slot < SlotCount; ++slot) {
        SCOPED_TRACE(slot);
        QAccessibleInterface* card = cards[static_cast<std::size_t>(slot)];
        EXPECT_EQ(card->text(QAccessible::Name), QString::fromUtf8("Карта рубашкой вверх"));
        // Read in the order a player reads the board, whatever the cards' numbers.
        EXPECT_EQ(card, cardInSlot(slot));
        EXPECT_EQ(card->role(), QAccessible::Graphic);
        EXPECT_FALSE(card->state().invisible);
        EXPECT_EQ(card->parent(), board());
        EXPECT_EQ(board()->indexOfChild(card), slot);
        EXPECT_EQ(card->rect(), QRect(slotCentre(slot) - QPoint(32, 32), QSize(64, 64)));
        EXPECT_EQ(board()->childAt(slotCentre(slot).x(), slotCentre(slot).y()), card);
    }
    for (int pair = 1; pair <= PairCount; ++pair)
        EXPECT_FALSE(names().join(' ').contains(QString::fromStdString(facePictureName(pair)))) << pair;
}

TEST_F(BoardReading, aCardTurnedByAClickNamesItsPictureAndTheScoreLineIsRead)
{
    update(layFaceDown);
    const int card = 3;
    const int slot = slotOfCard(card);
    ASSERT_EQ(cardInSlot(slot)->text(QAccessible::Name), QString::fromUtf8("Карта рубашкой вверх"));

    game.platform->run([this] { form1::backImageClick(game.app(), card); });

    ASSERT_NE(cardInSlot(slot), nullptr);
    EXPECT_EQ(cardInSlot(slot)->text(QAccessible::Name),
              QString::fromUtf8("Открытая карта: ") + QString::fromStdString(facePictureName(card)));
    EXPECT_EQ(names().count(QString::fromUtf8("Карта рубашкой вверх")), CardCount - 1);
    // The turn's first card shows the score line, read after the cards.
    ASSERT_EQ(parts().size(), std::size_t{CardCount + 1});
    QAccessibleInterface* score = parts().back();
    EXPECT_EQ(score->text(QAccessible::Name), QString::fromStdString(game.app().form1.Label2.text));
    EXPECT_EQ(score->text(QAccessible::Description), QString::fromUtf8("Счёт"));
}

TEST_F(BoardReading, aMatchedPairNamesItsPictureOverTheBacksBeneath)
{
    update(layFaceDown);
    const int card = 5;
    // After a flip-back the backs of matched cards are visible again beneath their pictures.
    update([](MainWindow& model) {
        model.matched(card).visible = true;
        model.matched(twinOf(card)).visible = true;
        model.Label1.text = "Угадали!";
    });
    const QString matched = QString::fromUtf8("Найденная пара: ") + QString::fromStdString(facePictureName(card));
    EXPECT_EQ(cardInSlot(slotOfCard(card))->text(QAccessible::Name), matched);
    EXPECT_EQ(cardInSlot(slotOfCard(twinOf(card)))->text(QAccessible::Name), matched);
    EXPECT_EQ(names().count(matched), 2);
    EXPECT_TRUE(names().contains(QString::fromUtf8("Угадали!")));
}

TEST_F(BoardReading, theOutcomeBannerIsReadFirstAndCoversTheCardsBeneath)
{
    update(layFaceDown);
    update([](MainWindow& model) {
        model.Label4.text = "Игра окончена";
        model.Label4.visible = true;
        model.Label5.text = "Ваш результат: 300";
        model.Label5.visible = true;
    });
    ASSERT_GE(parts().size(), std::size_t{2});
    EXPECT_EQ(parts()[0]->text(QAccessible::Name), QString::fromUtf8("Игра окончена"));
    EXPECT_EQ(parts()[1]->text(QAccessible::Name), QString::fromUtf8("Ваш результат: 300"));
    // The banner at (72, 72) lies over slot 0's card: the point is the banner's.
    const QPoint onBoth = game.platform->mainForm().board()->mapToGlobal(QPoint(74, 74));
    EXPECT_EQ(board()->childAt(onBoth.x(), onBoth.y()), parts()[0]);
}

// Played with the keys, with the main window active. The events that tell a screen reader of
// focus and changes reach it only through the desktop's accessibility bus (the offscreen
// platform has none): the real-window suite listens to them; here the interfaces are read.
class KeyboardReading : public BoardReading {
protected:
    KeyboardReading()
    {
        ui::MainForm& main = game.platform->mainForm();
        main.activateWindow();
        EXPECT_TRUE(testing::waitUntilActive(main));
        update(layFaceDown);
    }

    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    QString focusedCard() const
    {
        QAccessibleInterface* focused = board()->focusChild();
        return focused ? focused->text(QAccessible::Name) + QStringLiteral(", ") +
                             focused->text(QAccessible::Description)
                       : QString();
    }
};

TEST_F(KeyboardReading, theCardUnderTheCursorHasTheFocusAndTurnsUnderIt)
{
    const QString faceDown = QString::fromUtf8("Карта рубашкой вверх");
    EXPECT_EQ(board()->focusChild(), nullptr);
    press(Qt::Key_Tab); // from "Новая игра" to the board
    EXPECT_EQ(focusedCard(), faceDown + QString::fromUtf8(", Ряд 1, столбец 1"));
    for (QAccessibleInterface* part : parts()) {
        EXPECT_EQ(part->state().focused, part == cardInSlot(0));
        EXPECT_EQ(part->state().focusable, part->role() == QAccessible::Graphic);
    }

    press(Qt::Key_Right);
    EXPECT_EQ(focusedCard(), faceDown + QString::fromUtf8(", Ряд 1, столбец 2"));
    EXPECT_TRUE(cardInSlot(1)->state().focused);
    EXPECT_FALSE(cardInSlot(0)->state().focused);

    // Turned by the key, it names its picture and keeps the focus.
    const int card = game.app().form1.cardAt(1);
    press(Qt::Key_Space);
    const QString picture = QString::fromStdString(facePictureName(pairNumberOf(card)));
    EXPECT_EQ(focusedCard(),
              QString::fromUtf8("Открытая карта: ") + picture + QString::fromUtf8(", Ряд 1, столбец 2"));

    // With the cards gone the board itself has the focus; leaving it leaves nothing focused.
    update([](MainWindow& model) {
        for (int n = 1; n <= CardCount; ++n)
            model.back(n).visible = model.face(n).visible = false;
    });
    EXPECT_EQ(board()->focusChild(), nullptr);
    EXPECT_TRUE(board()->state().focused);
    press(Qt::Key_Tab);
    EXPECT_FALSE(board()->state().focused);
}

// Every status line is read where it stands, as a label; what the lines say as they change, the
// board's speech says at once.
TEST_F(BoardReading, theLinesAreLabelsReadInPlace)
{
    update([](MainWindow& model) {
        model.Label1.text = "Угадали!";
        model.Label2.text = "Очки: 100";
        model.Label3.text = "Осталось 6 ходов";
        model.Label4 = {72, 72, true, "Вы выиграли!"};
        model.Label5 = {8, 144, true, "Нажмите \"Продолжить\""};
        model.Label6.visible = true;
    });
    QStringList lines;
    for (QAccessibleInterface* part : parts()) {
        EXPECT_EQ(part->role(), QAccessible::StaticText);
        lines << part->text(QAccessible::Name);
    }
    EXPECT_EQ(lines, (QStringList{QString::fromUtf8("Вы выиграли!"),
                                  QString::fromUtf8("Нажмите \"Продолжить\""),
                                  QString::fromUtf8("Угадали!"), QString::fromUtf8("Очки: 100"),
                                  QString::fromUtf8("Тип игры: легкая"),
                                  QString::fromUtf8("Осталось 6 ходов")}));
}

// What the board is for follows what it shows: never sixteen cards over an empty board.
TEST_F(BoardReading, theBoardSaysHowToDealWhenItHasNoCards)
{
    const auto description = [this] { return board()->text(QAccessible::Description); };
    EXPECT_EQ(description(), QString::fromUtf8("Карт на поле нет. Чтобы раздать карты, нажмите \"Новая игра\"."));
    update(layFaceDown);
    EXPECT_EQ(description(), QString::fromUtf8("Стрелки выбирают карту, пробел открывает её."));
    update([](MainWindow& model) {
        for (int card = 1; card <= CardCount; ++card)
            model.back(card).visible = false;
        model.Button2.enabled = true; // a won deal
    });
    EXPECT_EQ(description(), QString::fromUtf8("Карт на поле нет. Чтобы разложить карты снова, нажмите \"Продолжить\"."));
}

TEST(Accessibility, theChoosersBacksAreNamedAndTheOneUnderTheCursorHasTheFocus)
{
    RunningGame game;
    QWidget& chooser = game.platform->form(FormId::Form6);
    chooser.show();
    ASSERT_TRUE(testing::waitUntilActive(chooser));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&chooser);
    ASSERT_EQ(window->childCount(), BackCount);
    const char* const names[BackCount] = {"Рубашка 1: решётка", "Рубашка 2: полоски",
                                          "Рубашка 3: горошек", "Рубашка 4: кольца",
                                          "Рубашка 5: волны", "Рубашка 6: шахматная клетка"};
    for (int n = 1; n <= BackCount; ++n) {
        QAccessibleInterface* back = window->child(n - 1);
        EXPECT_EQ(back->text(QAccessible::Name), QString::fromUtf8(names[n - 1]));
        EXPECT_EQ(back->parent(), window);
        const QPoint centre =
            chooser.mapToGlobal(QPoint(8 + 80 * ((n - 1) % 3) + 32, 8 + 80 * ((n - 1) / 3) + 32));
        EXPECT_EQ(window->childAt(centre.x(), centre.y()), back);
    }
    EXPECT_EQ(window->focusChild(), window->child(0));

    QTest::keyClick(&chooser, Qt::Key_Tab);
    QTest::keyClick(&chooser, Qt::Key_Down);
    EXPECT_EQ(window->focusChild(), window->child(4));
    EXPECT_TRUE(window->child(4)->state().focused);
    EXPECT_FALSE(window->child(0)->state().focused);
    chooser.hide();
}

TEST(Accessibility, windowsAndButtonsHaveRussianNamesAndDescriptions)
{
    RunningGame game;
    // The main window is a frame; the others are dialogs, whose lines a screen reader reads
    // when they open. The New-record window's description is made when it opens.
    const std::tuple<FormId, const char*, QAccessible::Role> windows[] = {
        {FormId::Form1, "Найди две одинаковые картинки!", QAccessible::Window},
        {FormId::Form2, "О программе", QAccessible::Dialog},
        {FormId::Form3, "Рекорды", QAccessible::Dialog},
        {FormId::Form4, "Справка", QAccessible::Dialog},
        {FormId::Form5, "Новый рекорд!", QAccessible::Dialog},
        {FormId::Form6, "Выбор рубашки", QAccessible::Dialog},
    };
    for (const auto& [form, name, role] : windows) {
        SCOPED_TRACE(name);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&game.platform->form(form));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), role);
        EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8(name));
        EXPECT_EQ(window->text(QAccessible::Description).isEmpty(), form == FormId::Form5);
    }
    ui::MainForm& main = game.platform->mainForm();
    QAccessibleInterface* newGame = QAccessible::queryAccessibleInterface(main.button1());
    QAccessibleInterface* continueGame = QAccessible::queryAccessibleInterface(main.button2());
    EXPECT_EQ(newGame->text(QAccessible::Name), QString::fromUtf8("Новая игра"));
    EXPECT_EQ(continueGame->text(QAccessible::Name), QString::fromUtf8("Продолжить"));
    EXPECT_FALSE(newGame->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(continueGame->state().disabled);
}

} // namespace
} // namespace lumora
