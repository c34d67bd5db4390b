// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the board: after each handler of a real deal, one line of what
// it changed, worked out from the model before and after; and what a key that changes nothing
// says. (The real-window suite hears Orca say these lines.)
#include "running_game.h"

#include "game/commands.h"
#include "ui/accessible/board_news.h"
#include "ui/accessible/card_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace lumora {
namespace {

using testing::RunningGame;

class BoardNews : public ::testing::Test {
protected:
    // The line said for what `handler` changed; `clicked` is the card set a click turned.
    std::string after(const std::function<void(Lumora&)>& handler, std::optional<int> clicked = {})
    {
        const ui::BoardView before = ui::viewOf(game.app().form1);
        game.platform->run([&] { handler(game.app()); });
        return ui::newsSince(before, game.app().form1, clicked).toStdString();
    }
    std::string click(int card)
    {
        return after([card](Lumora& app) { form1::backImageClick(app, card); }, card);
    }
    static std::string picture(int card)
    {
        return ui::facePictureName(pairNumberOf(card)).toStdString();
    }

    RunningGame game;
};

TEST_F(BoardNews, everyTurnOfAWonDealIsToldWithItsPictureAndWhatItChanged)
{
    EXPECT_EQ(after(form1::Button1Click), "Новая игра. Карты разложены рубашкой вверх. Тип игры: легкая.");
    EXPECT_EQ(click(1), "Открытая карта: " + picture(1) + ".");
    EXPECT_EQ(click(2), "Открытая карта: " + picture(2) + ". Неверно... Осталось 17 ходов.");
    EXPECT_EQ(click(3), "Открытая карта: " + picture(3) + ".");
    // The same verdict again: the line did not change, the news did.
    EXPECT_EQ(click(4), "Открытая карта: " + picture(4) + ". Неверно... Осталось 16 ходов.");
    EXPECT_EQ(after(form1::Timer1Timer), ""); // the flip-back is seen, not told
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
    EXPECT_EQ(after(form1::Button2Click), "Новая раскладка, очки сохранены: " + std::to_string(score) + ".");
}

TEST_F(BoardNews, theMoveThatLosesTellsTheResult)
{
    EXPECT_EQ(after(form1::N7Click), "Новая игра. Карты разложены рубашкой вверх. Тип игры: сложная.");
    for (int move = 1; move < 7; ++move) {
        click(1);
        click(2);
        after(form1::Timer1Timer);
    }
    click(1);
    // Every card leaves the board at once: the click tells which one was turned.
    EXPECT_EQ(click(2), "Открытая карта: " + picture(2) + ". Неверно... Игра окончена. Ваш результат: 0.");
}

TEST_F(BoardNews, aKeyThatChangesNothingSaysSoAndWhereTheFrameIs)
{
    const MainWindow& model = game.app().form1;
    EXPECT_EQ(ui::nothingToTurn(model, 5).toStdString(), "Карт нет. Ряд 2, столбец 2.");
    EXPECT_EQ(ui::noCardAt(5).toStdString(), "Карт нет. Ряд 2, столбец 2.");
    EXPECT_EQ(ui::edgeOfBoard(3).toStdString(), "Край поля. Ряд 1, столбец 4.");
    after(form1::Button1Click);
    click(1);
    click(1 + PairCount);
    click(2);
    const int turned = ui::slotOf(model, 2);
    const int found = ui::slotOf(model, 1);
    const auto place = [](int slot) {
        return "Ряд " + std::to_string(slot / 4 + 1) + ", столбец " + std::to_string(slot % 4 + 1) + ".";
    };
    EXPECT_EQ(ui::nothingToTurn(model, turned).toStdString(), "Уже открыта: " + picture(2) + ". " + place(turned));
    EXPECT_EQ(ui::nothingToTurn(model, found).toStdString(), "Уже найдена: " + picture(1) + ". " + place(found));
}

} // namespace
} // namespace lumora
