// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player who cannot see the board is told: after each command of a real deal, one line of
// what it changed, its news first, made from the command and the model before and after; a card
// the flip-back closes that no verdict said would close; what a key that changes nothing says;
// the side panel's facts that the status bar reads; and no symbol a voice would read out. (The
// real-window suite hears Orca say these lines.)
#include "game/board_words.h"
#include "logic/game_test_support.h"
#include "records/record_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumora::testing {
namespace {

class Announcements : public GameTest {
protected:
    // The lines the main window says after the command; several are joined, none is "".
    std::string after(BoardCommand::Kind command, int card = 0)
    {
        app.play({command, card});
        std::string told;
        for (const SpokenLine& line : app.takeAnnouncements()) {
            EXPECT_EQ(line.window, FormId::Form1) << line.text;
            EXPECT_EQ(line.text.find_first_of(":\""), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(".."), std::string::npos) << line.text;
            told += (told.empty() ? "" : " | ") + line.text;
        }
        return told;
    }
    std::string click(int card) { return after(BoardCommand::Kind::CardClick, card); }
    // A tick of the flip-back timer, as the desktop delivers it: only while it is enabled.
    std::string flipBack()
    {
        EXPECT_TRUE(main.Timer1.enabled);
        return main.Timer1.enabled ? after(BoardCommand::Kind::FlipBack) : std::string();
    }
    // The picture of a card as a line starts with it: "Звезда".
    static std::string picture(int card) { return capitalised(facePictureName(pairNumberOf(card))); }
    std::string place(int card) const
    {
        const int slot = main.slotOf(card);
        return "Ряд " + std::to_string(slot / 4 + 1) + ", столбец " + std::to_string(slot % 4 + 1) + ".";
    }
};

TEST_F(Announcements, everyTurnOfAWonDealIsToldNewsFirst)
{
    EXPECT_EQ(after(BoardCommand::Kind::NewGame), "Новая игра. Тип игры, легкая. Осталось 18 ходов.");
    EXPECT_EQ(click(1), picture(1) + ".");
    EXPECT_EQ(click(2), picture(2) + ". Неверно. Осталось 17 ходов.");
    EXPECT_EQ(flipBack(), "") << "the verdict said these two would close";
    EXPECT_EQ(click(3), picture(3) + ".");
    // The same verdict again: the line did not change, the news did.
    EXPECT_EQ(click(4), picture(4) + ". Неверно. Осталось 16 ходов.");
    EXPECT_EQ(flipBack(), "");
    int score = 0;
    for (int card = 1; card < PairCount; ++card) {
        EXPECT_EQ(click(card), picture(card) + ".");
        score += 100 * card;
        EXPECT_EQ(click(card + PairCount), picture(card) + ". Угадали! Очки " + std::to_string(score) +
                                               ". Найдено пар " + std::to_string(card) + " из 8.");
    }
    click(PairCount);
    score += 100 * PairCount;
    EXPECT_EQ(click(CardCount),
              picture(PairCount) + ". Угадали! Вы выиграли! Очки " + std::to_string(score) + ".");
    EXPECT_EQ(after(BoardCommand::Kind::Continue),
              "Новая раскладка. Очки " + std::to_string(score) + ". Осталось 18 ходов.");
}

// A card turned while a wrong pair still shows is the first card of the next turn, and the
// flip-back closes it with the pair: that is told, with where it lies; what the verdict
// announced is not told again.
TEST_F(Announcements, aCardTurnedBeforeTheFlipBackIsToldClosing)
{
    after(BoardCommand::Kind::NewGame);
    click(1);
    click(2);
    EXPECT_EQ(click(3), picture(3) + ".") << "a first card";
    EXPECT_EQ(flipBack(), picture(3) + ", карта закрылась. " + place(3));
    EXPECT_EQ(click(3), picture(3) + ".") << "a first card again, after the player heard it close";
    EXPECT_EQ(click(4), picture(4) + ". Неверно. Осталось 16 ходов.");
    EXPECT_EQ(flipBack(), "");

    // A fourth card before the flip-back makes a wrong pair with the third: its verdict said
    // that all four close.
    click(5);
    click(6);
    click(7);
    EXPECT_EQ(click(8), picture(8) + ". Неверно. Осталось 14 ходов.");
    EXPECT_EQ(flipBack(), "");

    // The third card pairs with the wrong pair's first: the flip-back closes only the other
    // card of the wrong pair, as its verdict said.
    click(1);
    click(2);
    EXPECT_EQ(click(1 + PairCount), picture(1) + ". Угадали! Очки 100. Найдено пар 1 из 8.");
    EXPECT_EQ(flipBack(), "");
}

TEST_F(Announcements, theMoveThatLosesTellsTheResultAndTheKeyThatRecordsIt)
{
    EXPECT_EQ(after(BoardCommand::Kind::HardLevel), "Новая игра. Тип игры, сложная. Осталось 7 ходов.");
    for (int move = 1; move < 7; ++move) {
        click(1);
        click(2);
        flipBack();
    }
    click(1);
    // Every card leaves the board at once: the click tells which one was turned.
    EXPECT_EQ(click(2), picture(2) + ". Неверно. Игра окончена. Ваш результат 0.");

    // A score that earns a place: the first key, or the first movement, enters it.
    after(BoardCommand::Kind::HardLevel);
    for (int pair = 1; pair <= 3; ++pair)
        findPair(pair);
    for (int move = 1; move < 7; ++move) {
        click(4);
        click(5);
        flipBack();
    }
    click(4);
    EXPECT_EQ(click(5), picture(5) +
                            ". Неверно. Игра окончена. Ваш результат 600. Место в таблице рекордов "
                            "10. Нажмите любую клавишу, чтобы записать рекорд.");
    EXPECT_EQ(rankAwaitingLostGame(app), 10);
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
    EXPECT_EQ(after(BoardCommand::Kind::NewGame), "Новая игра. Тип игры, легкая. Осталось 18 ходов.");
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
    EXPECT_EQ(nothingToTurn(main, main.slotOf(2)), picture(2) + ", карта уже открыта. " + place(2));
    EXPECT_EQ(nothingToTurn(main, main.slotOf(1)), picture(1) + ", пара уже найдена. " + place(1));
}

// The side panel's facts as the status bar reads them, from before the first deal to the end
// of a game: what the model holds, whatever the panel's lines show at the moment.
TEST_F(Announcements, theStatusFactsFollowTheGame)
{
    using Facts = std::vector<std::string>;
    EXPECT_EQ(statusFacts(main), (Facts{"Игра не начата", "Тип игры, легкая"}));
    after(BoardCommand::Kind::NewGame);
    EXPECT_EQ(statusFacts(main),
              (Facts{"Очки 0", "Осталось 18 ходов", "Найдено пар 0 из 8", "Тип игры, легкая"}));
    click(1);
    click(2);
    EXPECT_EQ(statusFacts(main), (Facts{"Очки 0", "Осталось 17 ходов", "Найдено пар 0 из 8",
                                        "Неверно", "Тип игры, легкая"}));
    flipBack();
    findPair(1);
    findPair(2);
    EXPECT_EQ(statusFacts(main), (Facts{"Очки 300", "Осталось 17 ходов", "Найдено пар 2 из 8",
                                        "Угадали", "Тип игры, легкая"}));
    for (int pair = 3; pair <= PairCount; ++pair)
        findPair(pair);
    EXPECT_EQ(statusFacts(main), (Facts{"Вы выиграли", "Очки 3600", "Тип игры, легкая"}));

    after(BoardCommand::Kind::HardLevel);
    for (int move = 1; move < 7; ++move) {
        click(1);
        click(2);
        flipBack();
    }
    click(1);
    click(2);
    EXPECT_EQ(statusFacts(main), (Facts{"Игра окончена", "Очки 0", "Тип игры, сложная"}));
}

// What the board is for: how to play its cards, or, with none, what the next key does.
TEST_F(Announcements, theBoardSaysWhatTheNextKeyDoes)
{
    EXPECT_EQ(boardDescription(main, false),
              "Карт на поле нет. Чтобы раздать карты, нажмите кнопку Новая игра.");
    after(BoardCommand::Kind::NewGame);
    EXPECT_EQ(boardDescription(main, false), "Стрелки выбирают карту, пробел открывает её.");
    for (int pair = 1; pair <= PairCount; ++pair)
        findPair(pair);
    EXPECT_EQ(boardDescription(main, false),
              "Карт на поле нет. Чтобы разложить карты снова, нажмите Tab и пробел на кнопке "
              "Продолжить.");
    EXPECT_EQ(boardDescription(main, true), "Карт на поле нет. Любая клавиша откроет запись рекорда.");
}

// A text the game shows, as a voice gets it.
TEST(SpokenText, dropsTheSymbolsAVoiceWouldReadOut)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Неверно...", "Неверно."},
        {"Тип игры: легкая", "Тип игры, легкая"},
        {"Нажмите \"Продолжить\"", "Нажмите Продолжить"},
        {"Угадали!", "Угадали!"},
        {"Lumora версия 1.0", "Lumora версия 1.0"},
        {"12:30", "12:30"},
        {"Введите Ваше имя:", "Введите Ваше имя"},
    };
    for (const auto& [shown, spoken] : cases)
        EXPECT_EQ(spokenText(shown), spoken) << shown;
    const std::pair<const char*, const char*> capitals[] = {
        {"звезда", "Звезда"}, {"рыбка", "Рыбка"}, {"ёжик", "Ёжик"}, {"луна", "Луна"},
        {"Солнце", "Солнце"}, {"abc", "Abc"}, {"", ""},
    };
    for (const auto& [words, sentence] : capitals)
        EXPECT_EQ(capitalised(words), sentence) << words;
}

} // namespace
} // namespace lumora::testing
