// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game played by ear with the desktop's screen reader, Orca, and what it speaks read
// back key by key: the empty board, a deal, every card turned with its picture, the verdicts and
// what they change, the edge of the board and keys that change nothing, the win and Continue,
// the menus, the About, New-record and Records windows, and a lost game.
#include "board_cursor.h"
#include "memory_player.h"
#include "record_entry.h"
#include "running_game.h"
#include "screen_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumora::window {
namespace {

constexpr int EasyMoves = 18;
constexpr int HardMoves = 7;

// The pictures' names as the game speaks them.
const std::array<std::string, 8> pictureNames{"звезда", "сердце",  "луна",        "капля",
                                              "листок", "солнце", "колокольчик", "рыбка"};

// The moves-left line for n moves left.
std::string movesLeft(int n)
{
    const std::string number = std::to_string(n);
    if (n == 1)
        return "Остался " + number + " ход";
    if (n >= 2 && n <= 4)
        return "Осталось " + number + " хода";
    return "Осталось " + number + " ходов";
}

bool contains(const std::string& line, const std::string& text)
{
    return line.find(text) != std::string::npos;
}

bool anyContains(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return contains(line, text); });
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += "\n  «" + line + "»";
    return all;
}

// The picture a line names after `prefix` ("Открытая карта: "), up to the full stop.
std::string pictureAfter(const std::string& line, const std::string& prefix)
{
    const std::size_t start = line.find(prefix);
    if (start == std::string::npos)
        return {};
    const std::size_t from = start + prefix.size();
    return line.substr(from, line.find('.', from) - from);
}

bool isPicture(const std::string& name)
{
    return std::find(pictureNames.begin(), pictureNames.end(), name) != pictureNames.end();
}

// The player's ear: what Orca says in answer to an action.
class Ear {
public:
    explicit Ear(ScreenReader& orca) : orca_(orca) {}

    // Everything Orca said after `act`, up to each of `texts` (in any order): the test fails
    // where one of them never comes.
    std::vector<std::string> hear(const std::function<void()>& act,
                                  std::initializer_list<std::string> texts)
    {
        const std::size_t from = orca_.spoken().size();
        act();
        return since(from, texts);
    }

    // The same for what Orca said from utterance `from` on.
    std::vector<std::string> since(std::size_t from, std::initializer_list<std::string> texts)
    {
        std::size_t last = from;
        for (const std::string& text : texts) {
            const std::optional<std::size_t> at = orca_.waitToHear(text, from);
            if (!at) {
                const std::vector<std::string>& all = orca_.spoken();
                ADD_FAILURE() << "Orca never said «" << text << "»; it said:"
                              << joined({all.begin() + static_cast<std::ptrdiff_t>(from), all.end()});
                continue;
            }
            last = std::max(last, *at + 1);
        }
        const std::vector<std::string>& all = orca_.spoken();
        return {all.begin() + static_cast<std::ptrdiff_t>(from),
                all.begin() + static_cast<std::ptrdiff_t>(last)};
    }

    // The first utterance after `act` that holds one of `texts`; empty (and the test failed)
    // when none came.
    std::string first(const std::function<void()>& act, std::initializer_list<std::string> texts)
    {
        const std::size_t from = orca_.spoken().size();
        act();
        const auto holdsOne = [&](const std::string& line) {
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::string& text) { return contains(line, text); });
        };
        const std::optional<std::size_t> at = orca_.waitToHear(holdsOne, from);
        if (!at) {
            const std::vector<std::string>& all = orca_.spoken();
            ADD_FAILURE() << "Orca never said «" << *texts.begin() << "»; it said:"
                          << joined({all.begin() + static_cast<std::ptrdiff_t>(from), all.end()});
            return {};
        }
        return orca_.spoken()[*at];
    }

private:
    ScreenReader& orca_;
};

// A card turned by Space, and the notification Orca spoke for it.
struct Turn {
    int slot;
    std::string said;
};

// The turns of a deal, first and second cards in pairs: each says its picture; a second card
// gives the verdict and what it changed; the same slot always shows the same picture.
void checkTurns(const std::vector<Turn>& turns, int movesAllowed, int expectedScore)
{
    ASSERT_EQ(turns.size() % 2, 0u);
    std::map<int, std::string> pictureAt;
    int score = 0, streak = 0, moves = 0;
    bool twoPairsInARow = false, twoMissesInARow = false;
    std::string lastVerdict;
    for (std::size_t i = 0; i < turns.size(); i += 2) {
        const Turn& first = turns[i];
        const Turn& second = turns[i + 1];
        SCOPED_TRACE(first.said + " / " + second.said);
        const std::string firstPicture = pictureAfter(first.said, "Открытая карта: ");
        EXPECT_TRUE(isPicture(firstPicture));
        EXPECT_EQ(first.said, "уведомление Открытая карта: " + firstPicture + ".");
        const bool pair = contains(second.said, "Угадали!");
        const std::string secondPicture =
            pictureAfter(second.said, pair ? "Найденная пара: " : "Открытая карта: ");
        EXPECT_TRUE(isPicture(secondPicture));
        for (const auto& [slot, picture] : {std::pair(first.slot, firstPicture),
                                             std::pair(second.slot, secondPicture)}) {
            const auto [known, added] = pictureAt.emplace(slot, picture);
            EXPECT_EQ(known->second, picture) << "slot " << slot;
        }
        const std::string verdict = pair ? "Угадали!" : "Неверно...";
        twoPairsInARow = twoPairsInARow || (pair && lastVerdict == verdict);
        twoMissesInARow = twoMissesInARow || (!pair && lastVerdict == verdict);
        lastVerdict = verdict;
        if (pair) {
            EXPECT_EQ(secondPicture, firstPicture);
            score += 100 * ++streak;
            EXPECT_TRUE(contains(second.said, "Очки: " + std::to_string(score) + "."));
        } else {
            EXPECT_NE(secondPicture, firstPicture);
            EXPECT_TRUE(contains(second.said, "Неверно..."));
            streak = 0;
            ++moves;
            if (moves < movesAllowed) {
                EXPECT_TRUE(contains(second.said, movesLeft(movesAllowed - moves) + "."));
            }
        }
    }
    EXPECT_EQ(score, expectedScore);
    if (movesAllowed == EasyMoves) {
        EXPECT_GE(moves, 2);
        EXPECT_TRUE(twoPairsInARow) << "no pair right after a pair";
        EXPECT_TRUE(twoMissesInARow) << "no wrong pair right after a wrong pair";
    }
}

TEST(ScreenReader, aWholeGameIsPlayedByEar)
{
    XServer x;
    AccessibilityBus bus(x);
    ScreenReader orca(x, bus);
    x.moveTo(1023, 767); // the pointer parked away: the keys alone play
    RunningGame game(x, {}, {}, bus.programEnvironment());
    Ear ear(orca);
    BoardCursor cursor(x);
    const auto keysToMainWindow = [&] { x.focus(*x.window(mainWindowTitle)); };
    ear.hear(keysToMainWindow, {mainWindowTitle});
    // The keys start on "Новая игра", or nowhere until the first Tab: Tab until the board.
    std::string focused;
    std::size_t onBoard = 0;
    for (int tab = 0; tab < 3 && !contains(focused, "Игровое поле"); ++tab) {
        onBoard = orca.spoken().size();
        focused = ear.first([&] { x.key("Tab"); }, {"Новая игра нажимаемая", "Игровое поле"});
    }
    ASSERT_TRUE(contains(focused, "Игровое поле"));

    // Before the first deal the board says it has no cards and how to deal; so does an arrow.
    std::vector<std::string> heard = ear.since(onBoard, {"Карт на поле нет"});
    EXPECT_TRUE(anyContains(heard, "нажмите \"Новая игра\"")) << joined(heard);
    heard = ear.hear([&] { cursor.moveTo(1); }, {"Ряд 1, столбец 2"});
    EXPECT_TRUE(anyContains(heard, "Карт нет")) << joined(heard);

    // A deal from the button; back on the board the frame is where it was.
    ear.hear([&] { x.key("Tab", "Shift_L"); }, {"Новая игра"});
    heard = ear.hear([&] { x.key("space"); }, {"Карты разложены"});
    heard = ear.hear([&] { x.key("Tab"); }, {"Ряд 1, столбец 2"});
    EXPECT_TRUE(anyContains(heard, "Карта рубашкой вверх")) << joined(heard);
    ear.hear([&] { cursor.moveTo(0); }, {"Ряд 1, столбец 1"});
    heard = ear.hear([&] { x.key("Left"); }, {"Край поля"});
    EXPECT_TRUE(anyContains(heard, "Край поля. Ряд 1, столбец 1.")) << joined(heard);

    // The deal played with the keys: two wrong pairs one after the other, then every pair. Space
    // on a card just turned and on a card found says that nothing happened.
    std::vector<Turn> turns;
    bool heardOpenAgain = false, heardFoundAgain = false;
    const auto turnByKey = [&](int slot) {
        cursor.moveTo(slot);
        const std::string said = ear.first([&] { x.key("space"); }, {"уведомление"});
        turns.push_back({slot, said});
        const std::string picture = pictureAfter(said, "карта: ") + pictureAfter(said, "пара: ");
        const bool firstCard = !contains(said, "Угадали!") && !contains(said, "Неверно...");
        const bool pairFound = contains(said, "Угадали!") && !contains(said, "Вы выиграли!");
        if ((firstCard && !heardOpenAgain) || (pairFound && !heardFoundAgain)) {
            const std::string again = ear.first([&] { x.key("space"); }, {"уведомление"});
            EXPECT_EQ(again, "уведомление " + std::string(firstCard ? "Уже открыта: " : "Уже найдена: ") +
                                 picture + ". Ряд " + std::to_string(slot / 4 + 1) + ", столбец " +
                                 std::to_string(slot % 4 + 1) + ".");
            (firstCard ? heardOpenAgain : heardFoundAgain) = true;
        }
    };
    MemoryPlayer player(game, EasyMoves, turnByKey);
    player.expectNewGame();
    player.turnWrongPair();
    while (player.movesUsed() < 2)
        player.turnWrongPair();
    player.winDeal();
    checkTurns(turns, EasyMoves, player.score());
    const std::string win = turns.back().said;
    EXPECT_TRUE(contains(win, "Вы выиграли! Очки: " + std::to_string(player.score()) + ".")) << win;
    EXPECT_TRUE(contains(win, "Нажмите \"Продолжить\"")) << win;
    EXPECT_TRUE(heardOpenAgain && heardFoundAgain);

    // Continue: a new deal with the score carried, and the keys on the board, not on "Новая игра".
    ear.hear([&] { x.key("Tab"); }, {"Продолжить"});
    heard = ear.hear([&] { x.key("space"); },
                     {"очки сохранены: " + std::to_string(player.score()), "Карта рубашкой вверх"});
    EXPECT_FALSE(anyContains(heard, "Новая игра")) << joined(heard);

    // The menus speak the item selected in the menu open, the board only once they close, and
    // then only the card in the frame.
    heard = ear.hear([&] { x.key("F10"); }, {"Новая"});
    heard = ear.hear([&] { x.key("Right"); }, {"Справка"});
    const std::vector<std::string> down = ear.hear([&] { x.key("Down"); }, {"О программе"});
    heard.insert(heard.end(), down.begin(), down.end());
    EXPECT_FALSE(anyContains(heard, "Игровое поле")) << joined(heard);
    ear.hear([&] { x.key("Left"); }, {"Новая"});
    heard = ear.hear([&] { x.key("Escape"); }, {"Карта рубашкой вверх"});
    EXPECT_FALSE(anyContains(heard, "Игровое поле")) << joined(heard);

    // About, from Alt+С: its lines, then its contact line.
    ear.hear([&] { x.key("Cyrillic_es", "Alt_L"); }, {"Справка"});
    ear.hear([&] { x.key("Down"); }, {"О программе"});
    heard = ear.hear([&] { x.key("Return"); },
                     {"Lumora версия 1.0", "Автор: Команда Lumora", "Написано на C++", "e-mail: "});
    x.focus(*x.window("О программе"));
    x.key("Escape");
    ASSERT_TRUE(waitUntil([&] { return !x.window("О программе"); }));
    keysToMainWindow();

    // "Новая" ends the series of deals: its score earns a place. The New-record window says
    // the prompt, the score and the rank, then the name box; the Records window its ten rows.
    const std::array<std::pair<std::string, int>, 10> shipped{{{"Алексей", 5400}, {"Марина", 4300},
        {"Дмитрий", 3600}, {"Ольга", 3100}, {"Сергей", 2500}, {"Наталья", 2100}, {"Иван", 1600},
        {"Екатерина", 1200}, {"Павел", 800}, {"Светлана", 300}}};
    std::vector<std::pair<std::string, int>> table(shipped.begin(), shipped.end());
    const auto place = std::find_if(table.begin(), table.end(),
                                    [&](const auto& row) { return row.second < player.score(); });
    const int rank = static_cast<int>(place - table.begin()) + 1;
    table.insert(place, {"Слушатель", player.score()});
    table.pop_back();
    ear.hear([&] { x.key("F10"); }, {"Новая"});
    heard = ear.hear([&] { x.key("Return"); }, {"Новый рекорд!", "Инкогнито"});
    const std::string prompt = "Ваш результат: " + std::to_string(player.score()) +
                               ", место в таблице: " + std::to_string(rank);
    EXPECT_TRUE(anyContains(heard, "Новый рекорд! диалог " + prompt)) << joined(heard);
    const auto promptAt = std::find_if(heard.begin(), heard.end(),
                                       [&](const std::string& line) { return contains(line, prompt); });
    const auto boxAt = std::find_if(heard.begin(), heard.end(),
                                    [&](const std::string& line) { return contains(line, "Инкогнито"); });
    EXPECT_LE(promptAt, boxAt) << joined(heard);
    x.focus(*newRecordWindow(x));
    x.type("Слушатель");
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < table.size(); ++row)
        rows.push_back(std::to_string(row + 1) + " место: " + table[row].first + ", " +
                       std::to_string(table[row].second));
    heard = ear.hear([&] { x.key("Return"); }, {rows.back()});
    for (std::size_t row = 0; row + 1 < rows.size(); ++row)
        EXPECT_TRUE(anyContains(heard, rows[row])) << rows[row] << joined(heard);
    x.focus(*x.window("Рекорды"));
    x.key("Escape");
    ASSERT_TRUE(waitUntil([&] { return !x.window("Рекорды"); }));
    keysToMainWindow();

    // A lost game on the hard level, chosen in the menu: the last wrong pair says the result.
    ear.hear([&] { x.key("F10"); }, {"Новая"});
    ear.hear([&] { x.key("Down"); }, {"Тип игры"});
    ear.hear([&] { x.key("Right"); }, {"Легкая"});
    x.key("Down");
    ear.hear([&] { x.key("Down"); }, {"Сложная"});
    heard = ear.hear([&] { x.key("Return"); }, {"Карты разложены", "Тип игры: сложная"});
    turns.clear();
    MemoryPlayer loser(game, HardMoves, turnByKey);
    loser.expectNewGame();
    while (!loser.lost())
        loser.turnWrongPair();
    const std::string loss = turns.back().said;
    EXPECT_TRUE(contains(loss, "Неверно... Игра окончена. Ваш результат: " +
                                   std::to_string(loser.score()) + "."))
        << loss;

    // Never a face-down card that names its picture, never a line's role after every verdict,
    // never sixteen cards over an empty board.
    for (const std::string& line : orca.spoken()) {
        SCOPED_TRACE(line);
        if (contains(line, "рубашкой вверх")) {
            for (const std::string& picture : pictureNames)
                EXPECT_FALSE(contains(line, picture));
        }
        EXPECT_FALSE(contains(line, "Итог хода"));
        EXPECT_FALSE(contains(line, "Шестнадцать карт"));
    }
    EXPECT_TRUE(game.running());
    if (HasFailure())
        std::cout << "Orca said:" << joined(orca.spoken()) << '\n';
}

} // namespace
} // namespace lumora::window
