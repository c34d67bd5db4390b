// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the game: the board's cards as a sighted player sees them, the
// status lines, the buttons and the windows, read through Qt's accessibility interface.
#include "running_game.h"

#include "game/commands.h"
#include "ui/accessibility.h"
#include "ui/board_widget.h"
#include "ui/card_words.h"
#include "ui/main_form.h"

#include <QAccessible>
#include <QPushButton>

#include <gtest/gtest.h>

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

// Installed before the windows are made, as the program does.
struct WithAccessibility {
    WithAccessibility() { ui::installAccessibility(); }
};

class BoardReading : public ::testing::Test {
protected:
    BoardReading() { ui::describeWindows(*game.platform); }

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

    WithAccessibility accessibility;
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
        EXPECT_FALSE(names().join(' ').contains(ui::facePictureName(pair))) << pair;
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
              QString::fromUtf8("Открытая карта: ") + ui::facePictureName(card));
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
    const QString matched = QString::fromUtf8("Найденная пара: ") + ui::facePictureName(card);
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

TEST(Accessibility, windowsAndButtonsHaveRussianNamesAndDescriptions)
{
    WithAccessibility accessibility;
    RunningGame game;
    ui::describeWindows(*game.platform);
    const std::pair<FormId, const char*> windows[] = {
        {FormId::Form1, "Найди две одинаковые картинки!"}, {FormId::Form2, "О программе"},
        {FormId::Form3, "Рекорды"}, {FormId::Form4, "Справка"},
        {FormId::Form5, "Новый рекорд"}, {FormId::Form6, "Выбор рубашки"},
    };
    for (const auto& [form, name] : windows) {
        SCOPED_TRACE(name);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&game.platform->form(form));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), QAccessible::Window);
        EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8(name));
        EXPECT_FALSE(window->text(QAccessible::Description).isEmpty());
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
