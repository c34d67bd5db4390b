// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player who cannot see the board is told: after each command of a real deal, one line of
// what it changed, made from the command and the model before and after; and what a key that
// changes nothing says. (The real-window suite hears Orca say these lines.)
#include "game/board_words.h"
#include "logic/game_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora::testing {
namespace {

class Announcements : public GameTest {
protected:
    // The line told after the command; several are joined, none is "".
    std::string after(BoardCommand::Kind command, int card = 0)
    {
        app.play({command, card});
        std::string told;
        for (const std::string& line : app.takeAnnouncements())
            told += (told.empty() ? "" : " | ") + line;
        return told;
    }
    std::string click(int card) { return after(BoardCommand::Kind::CardClick, card); }
    static std::string picture(int card) { return facePictureName(pairNumberOf(card)); }
    static std::string place(int slot)
    {
        return "Ряд " + std::to_string(slot / 4 + 1) + ", столбец " + std::to_string(slot % 4 + 1) + ".";
    }
};

TEST_F(Announcements, everyTurnOfAWonDealIsToldWithItsPictureAndWhatItChanged)
{
    EXPECT_EQ(after(BoardCommand::Kind::NewGame), "Новая игра. Карты разложены рубашкой вверх. Тип игры: легкая.");
    EXPECT_EQ(click(1), "Открытая карта: " + picture(1) + ".");
    EXPECT_EQ(click(2), "Открытая карта: " + picture(2) + ". Неверно... Осталось 17 ходов.");
    EXPECT_EQ(click(3), "Открытая карта: " + picture(3) + ".");
    // The same verdict again: the line did not change, the news did.
    EXPECT_EQ(click(4), "Открытая карта: " + picture(4) + ". Неверно... Осталось 16 ходов.");
    EXPECT_EQ(after(BoardCommand::Kind::FlipBack), ""); // the flip-back is seen, not told
    int score = 0;
    for (int card = 1; card < PairCount; ++card) {
        EXPECT_EQ(click(card), "Открытая карта: " + picture(card) + ".");
        score += 100 * card;
        EXPECT_EQ(click(card + PairCount), "Найденная пара: " + picture(card) +
                                               ". Угадали! Очки: " + std::to_string(score) + ".");
    }
    click(PairCount);
    score += 100 * PairCount;
    EXPECT_EQ(click(CardCount), "Найденная пара: " + picture(PairCount) + ". Угадали! Вы выиграли! Очки: " +
                                    std::to_string(score) +
                                    ". Нажмите \"Продолжить\": Tab, затем пробел.");
    EXPECT_EQ(after(BoardCommand::Kind::Continue), "Новая раскладка, очки сохранены: " + std::to_string(score) + ".");
}

TEST_F(Announcements, theMoveThatLosesTellsTheResult)
{
    EXPECT_EQ(after(BoardCommand::Kind::HardLevel), "Новая игра. Карты разложены рубашкой вверх. Тип игры: сложная.");
    for (int move = 1; move < 7; ++move) {
        click(1);
        click(2);
        after(BoardCommand::Kind::FlipBack);
    }
    click(1);
    // Every card leaves the board at once: the click tells which one was turned.
    EXPECT_EQ(click(2), "Открытая карта: " + picture(2) + ". Неверно... Игра окончена. Ваш результат: 0.");
}

// A New game whose deal fails lays the cards out but never reaches the score's new start: it is
// told as the new game it was asked to be, not as the Continue that keeps a score.
TEST_F(Announcements, aNewGameWhoseDealFailsSaysNothingOfAScoreKept)
{
    after(BoardCommand::Kind::NewGame);
    click(1);
    click(1 + PairCount);
    ASSERT_EQ(game.Score, 100);
    folder.remove("pictures\\5.bmp");
    EXPECT_EQ(after(BoardCommand::Kind::NewGame), "Новая игра. Карты разложены рубашкой вверх. Тип игры: легкая.");
    EXPECT_EQ(program.platform.errors.size(), 1u) << "the deal did fail";
    EXPECT_EQ(game.Score, 100) << "and left the score as it was";
}

TEST_F(Announcements, aKeyThatChangesNothingSaysSoAndWhereTheFrameIs)
{
    EXPECT_EQ(nothingToTurn(main, 5), "Карт нет. Ряд 2, столбец 2.");
    EXPECT_EQ(noCardAt(5), "Карт нет. Ряд 2, столбец 2.");
    EXPECT_EQ(edgeOfBoard(3), "Край поля. Ряд 1, столбец 4.");
    after(BoardCommand::Kind::NewGame);
    click(1);
    click(1 + PairCount);
    click(2);
    const int turned = main.slotOf(2);
    const int found = main.slotOf(1);
    EXPECT_EQ(nothingToTurn(main, turned), "Уже открыта: " + picture(2) + ". " + place(turned));
    EXPECT_EQ(nothingToTurn(main, found), "Уже найдена: " + picture(1) + ". " + place(found));
}

} // namespace
} // namespace lumora::testing
