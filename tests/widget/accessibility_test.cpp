// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the game: the board's cards as a sighted player sees them, the
// side panel's facts as the main window's status bar, the buttons and the windows, the Help
// window's rules and About's link, read through Qt's accessibility interface.
#include "running_game.h"

#include "dialogs/about.h"
#include "dialogs/chooser.h"
#include "dialogs/help_text.h"
#include "game/board_words.h"
#include "game/commands.h"
#include "ui/board/board_widget.h"
#include "ui/windows/main_form.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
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

    // The main window's status bar: its last child.
    QAccessibleInterface* statusBar() const
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&game.platform->mainForm());
        return window->child(window->childCount() - 1);
    }
    QStringList facts() const
    {
        QStringList found;
        for (int index = 0; index < statusBar()->childCount(); ++index)
            found << statusBar()->child(index)->text(QAccessible::Name);
        return found;
    }

    void update(const std::function<void(MainWindow&)>& change)
    {
        change(game.app().form1);
        game.platform->refresh();
    }

    RunningGame game;
};

TEST_F(BoardReading, beforeTheFirstDealTheBoardHasNothingToSayAndTheStatusBarSaysSo)
{
    EXPECT_EQ(board()->text(QAccessible::Name), QString::fromUtf8("Игровое поле"));
    EXPECT_EQ(board()->childCount(), 0);
    EXPECT_EQ(facts(), (QStringList{QString::fromUtf8("Игра не начата"),
                                    QString::fromUtf8("Тип игры, легкая")}));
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

TEST_F(BoardReading, aCardTurnedByAClickNamesItsPictureFirst)
{
    update(layFaceDown);
    const int card = 3;
    const int slot = slotOfCard(card);
    ASSERT_EQ(cardInSlot(slot)->text(QAccessible::Name), QString::fromUtf8("Карта рубашкой вверх"));

    game.platform->run([this] { form1::backImageClick(game.app(), card); });

    ASSERT_NE(cardInSlot(slot), nullptr);
    EXPECT_EQ(cardInSlot(slot)->text(QAccessible::Name),
              QString::fromStdString(capitalised(facePictureName(card))) + QString::fromUtf8(", открытая карта"));
    EXPECT_EQ(names().count(QString::fromUtf8("Карта рубашкой вверх")), CardCount - 1);
    // The score line it shows is the status bar's, not the board's.
    EXPECT_EQ(parts().size(), std::size_t{CardCount});
    EXPECT_EQ(facts().value(0), QString::fromUtf8("Очки 0"));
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
    const QString matched = QString::fromStdString(capitalised(facePictureName(card))) +
                            QString::fromUtf8(", найденная пара");
    EXPECT_EQ(cardInSlot(slotOfCard(card))->text(QAccessible::Name), matched);
    EXPECT_EQ(cardInSlot(slotOfCard(twinOf(card)))->text(QAccessible::Name), matched);
    EXPECT_EQ(names().count(matched), 2);
    EXPECT_TRUE(facts().contains(QString::fromUtf8("Найдено пар 1 из 8")));
    EXPECT_TRUE(facts().contains(QString::fromUtf8("Угадали")));
}

// The side panel's facts are the main window's status bar, its last child: a screen reader's
// status-bar command finds it there and reads every fact that stands on the screen, at any
// moment; the board names only its cards.
TEST_F(BoardReading, theSidePanelsFactsAreTheMainWindowsStatusBar)
{
    update(layFaceDown);
    update([](MainWindow& model) {
        model.game.Score = 700;
        model.game.MovesUsed = 2;
        model.Label1.text = "Неверно...";
        model.Label6.visible = true;
    });
    QAccessibleInterface* bar = statusBar();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&game.platform->mainForm());
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->parent(), window);
    EXPECT_EQ(window->indexOfChild(bar), window->childCount() - 1);
    EXPECT_FALSE(bar->state().invisible);
    const QRect panel(game.platform->mainForm().board()->mapToGlobal(QPoint(320, 96)), QSize(177, 225));
    EXPECT_EQ(bar->rect(), panel);
    EXPECT_EQ(facts(), (QStringList{QString::fromUtf8("Очки 700"), QString::fromUtf8("Осталось 16 ходов"),
                                    QString::fromUtf8("Найдено пар 0 из 8"), QString::fromUtf8("Неверно"),
                                    QString::fromUtf8("Тип игры, легкая")}));
    for (int index = 0; index < bar->childCount(); ++index) {
        QAccessibleInterface* fact = bar->child(index);
        SCOPED_TRACE(fact->text(QAccessible::Name).toStdString());
        EXPECT_EQ(fact->role(), QAccessible::StaticText);
        EXPECT_EQ(fact->parent(), bar);
        EXPECT_EQ(bar->indexOfChild(fact), index);
        // On the screen, or a screen reader leaves it out; neither read-only nor invisible.
        EXPECT_FALSE(fact->rect().isEmpty());
        EXPECT_TRUE(panel.contains(fact->rect()));
        EXPECT_FALSE(fact->state().readOnly || fact->state().invisible);
    }
    EXPECT_EQ(bar->child(bar->childCount()), nullptr);

    // The end of the game: no card is left, the bar reads the outcome.
    update([](MainWindow& model) {
        for (int card = 1; card <= CardCount; ++card)
            model.back(card).visible = false;
        model.Label4 = {72, 72, true, "Игра окончена"};
        model.Label5 = {8, 144, true, "Ваш результат: 700"};
    });
    EXPECT_EQ(board()->childCount(), 0);
    EXPECT_EQ(facts(), (QStringList{QString::fromUtf8("Игра окончена"), QString::fromUtf8("Очки 700"),
                                    QString::fromUtf8("Тип игры, легкая")}));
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
    const QString picture = QString::fromStdString(capitalised(facePictureName(pairNumberOf(card))));
    EXPECT_EQ(focusedCard(), picture + QString::fromUtf8(", открытая карта, Ряд 1, столбец 2"));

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

// What the board is for follows what it shows: never sixteen cards over an empty board, and
// after a lost game whose score earns a place, that the next key enters it.
TEST_F(BoardReading, theBoardSaysWhatTheNextKeyDoesWhenItHasNoCards)
{
    const auto description = [this] { return board()->text(QAccessible::Description).toStdString(); };
    EXPECT_EQ(description(), boardDescription(game.app().form1, false));
    update(layFaceDown);
    EXPECT_EQ(description(), "Стрелки выбирают карту, пробел открывает её.");
    update([](MainWindow& model) {
        for (int card = 1; card <= CardCount; ++card)
            model.back(card).visible = false;
        model.game.Score = 9000;
        model.Label4 = {72, 72, true, "Игра окончена"};
        model.Label5 = {8, 144, true, "Ваш результат: 9000"};
    });
    EXPECT_EQ(description(), boardDescription(game.app().form1, true));
    update([](MainWindow& model) { model.Label5.text = " "; }); // the Records window closed
    EXPECT_EQ(description(), boardDescription(game.app().form1, false));
}

TEST(Accessibility, theChoosersBacksAreNamedAndTheOneUnderTheCursorHasTheFocus)
{
    RunningGame game;
    QWidget& chooser = game.platform->form(FormId::Form6);
    chooser.show();
    ASSERT_TRUE(testing::waitUntilActive(chooser));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&chooser);
    ASSERT_EQ(window->childCount(), BackCount);
    const char* const names[BackCount] = {"Рубашка 1, решётка, выбрана", "Рубашка 2, полоски",
                                          "Рубашка 3, горошек", "Рубашка 4, кольца",
                                          "Рубашка 5, волны", "Рубашка 6, шахматная клетка"};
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
    // when they open. Only the chooser, whose previews are drawn, says what it is for: the
    // others' lines and controls say it. The New-record window's description is made when it
    // opens.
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
        EXPECT_EQ(window->text(QAccessible::Description).isEmpty(), form != FormId::Form6);
    }
    ui::MainForm& main = game.platform->mainForm();
    QAccessibleInterface* newGame = QAccessible::queryAccessibleInterface(main.button1());
    QAccessibleInterface* continueGame = QAccessible::queryAccessibleInterface(main.button2());
    EXPECT_EQ(newGame->text(QAccessible::Name), QString::fromUtf8("Новая игра"));
    EXPECT_EQ(continueGame->text(QAccessible::Name), QString::fromUtf8("Продолжить"));
    EXPECT_FALSE(newGame->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(continueGame->state().disabled);
}

// About's contact line is a link that says what Enter does, and its lines are read without
// the symbols they show; the Help window's rules are read one sentence a line, in words, the
// memo's cursor in the sentence it stands in. What the windows show stays as it was.
TEST(Accessibility, aboutAndHelpReadWellAloud)
{
    RunningGame game;
    QWidget& about = game.platform->form(FormId::Form2);
    auto* contact = about.findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->text(), QString::fromStdString("e-mail: " + contactAddress()));
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(contact);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QString::fromStdString(contactWords()));
    EXPECT_EQ(link->text(QAccessible::Description), QString::fromStdString(contactHintWords()));
    auto* credit = about.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(credit)->text(QAccessible::Name),
              QString::fromUtf8("Автор, Команда Lumora"));

    QWidget& help = game.platform->form(FormId::Form4);
    auto* memo = help.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), QString::fromStdString(helpText()));
    QAccessibleInterface* rules = QAccessible::queryAccessibleInterface(memo);
    EXPECT_EQ(rules->text(QAccessible::Name), QString::fromUtf8("Правила игры"));
    EXPECT_TRUE(rules->state().readOnly);
    QAccessibleTextInterface* text = rules->textInterface();
    ASSERT_NE(text, nullptr);
    const QStringList lines = text->text(0, text->characterCount()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), HelpSentenceCount);
    for (int sentence = 0; sentence < HelpSentenceCount; ++sentence)
        EXPECT_EQ(lines[sentence].toStdString(), helpSentences()[static_cast<std::size_t>(sentence)]);
    int start = 0;
    int end = 0;
    const auto lineAtCursor = [&] {
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
    };
    EXPECT_EQ(lineAtCursor(), lines[0]);
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::Down);
    cursor.movePosition(QTextCursor::Down);
    memo->setTextCursor(cursor); // the third line is in the second sentence
    EXPECT_EQ(lineAtCursor(), lines[1]);
    cursor.movePosition(QTextCursor::End);
    memo->setTextCursor(cursor);
    EXPECT_EQ(lineAtCursor(), lines.back());
}

} // namespace
} // namespace lumora
