// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Games played by ear with the desktop's screen reader, Orca, and what it speaks and brailles
// read back key by key: the empty board, a deal, every card turned with its picture first, the
// verdicts and what they change, the side panel's facts through Orca's status-bar command at any
// moment, the last line again from Orca's notification history, the edge of the board and keys
// that change nothing, a card the flip-back closes, the win and where-am-I once the board has
// cleared, Continue; a hard game lost and its record entered with the key the line names; the
// menus, and the About, Help, card-back and Records windows read well aloud.
//
// Braille is proven by the lines Orca writes to its braille display, which its debug output
// records whole ("BRAILLE LINE") before it cuts the display's window from them and hands that to
// BrlAPI: a display of any size shows those lines, so no braille device, real or virtual, is
// needed to know what a braille user reads.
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
#include <thread>
#include <vector>

namespace lumora::window {
namespace {

using Channel = ScreenReader::Channel;

constexpr int EasyMoves = 18;
constexpr int HardMoves = 7;

// The pictures' names as the game speaks them at the start of a line, and within one.
const std::array<std::string, 8> pictureNames{"Звезда", "Сердце",  "Луна",        "Капля",
                                              "Листок", "Солнце", "Колокольчик", "Рыбка"};
const std::array<std::string, 8> pictureWords{"звезда", "сердце",  "луна",        "капля",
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

std::string place(int slot)
{
    return "Ряд " + std::to_string(slot / 4 + 1) + ", столбец " + std::to_string(slot % 4 + 1);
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

// The picture a line of a card starts with ("Звезда. Неверно. …", "Звезда, карта закрылась.",
// the focused card "Звезда, открытая карта изображение."); empty for another line.
std::string pictureOf(const std::string& line)
{
    for (const std::string& picture : pictureNames)
        if (line.rfind(picture + ".", 0) == 0 || line.rfind(picture + ",", 0) == 0)
            return picture;
    return {};
}

// Whether the line is the news of a card turned: its picture, then the end of the sentence.
bool isTurn(const std::string& line)
{
    const std::string picture = pictureOf(line);
    return !picture.empty() && line.rfind(picture + ".", 0) == 0;
}

// The player's ear: what Orca says in answer to an action.
class Ear {
public:
    explicit Ear(ScreenReader& orca) : orca_(orca) {}

    std::size_t now() { return orca_.spoken().size(); }

    // Everything Orca said after `act`, up to each of `texts` (in any order): the test fails
    // where one of them never comes.
    std::vector<std::string> hear(const std::function<void()>& act,
                                  std::initializer_list<std::string> texts)
    {
        const std::size_t from = now();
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
                ADD_FAILURE() << "Orca never said «" << text << "»; it said:" << saidSince(from);
                continue;
            }
            last = std::max(last, *at + 1);
        }
        const std::vector<std::string>& all = orca_.spoken();
        return {all.begin() + static_cast<std::ptrdiff_t>(from),
                all.begin() + static_cast<std::ptrdiff_t>(last)};
    }

    // The first utterance after `act` that `accepts`; empty (and the test failed) when none came.
    std::string first(const std::function<void()>& act,
                      const std::function<bool(const std::string&)>& accepts, const std::string& what)
    {
        const std::size_t from = now();
        act();
        return firstSince(from, accepts, what);
    }
    std::string firstSince(std::size_t from, const std::function<bool(const std::string&)>& accepts,
                           const std::string& what)
    {
        const std::optional<std::size_t> at = orca_.waitFor(Channel::Speech, accepts, from);
        if (!at) {
            ADD_FAILURE() << "Orca never said " << what << "; it said:" << saidSince(from);
            return {};
        }
        return orca_.spoken()[*at];
    }
    std::string first(const std::function<void()>& act, std::initializer_list<std::string> texts)
    {
        return first(
            act,
            [&](const std::string& line) {
                return std::any_of(texts.begin(), texts.end(),
                                   [&](const std::string& text) { return contains(line, text); });
            },
            "«" + *texts.begin() + "»");
    }

    // Orca's status-bar command, Orca+KP_Enter pressed twice: the window's title, then the status
    // bar and each of its lines; what it said after the title.
    std::vector<std::string> statusBar(std::size_t factCount)
    {
        const std::size_t from = now();
        orca_x().key("KP_Enter", "KP_Insert", 2);
        const std::optional<std::size_t> bar = orca_.waitToHear("строка состояния", from);
        if (!bar) {
            ADD_FAILURE() << "no status bar; Orca said:" << saidSince(from);
            return {};
        }
        waitUntil([&] { return orca_.spoken().size() >= *bar + 1 + factCount; });
        const std::vector<std::string>& all = orca_.spoken();
        const std::size_t end = std::min(all.size(), *bar + 1 + factCount);
        return {all.begin() + static_cast<std::ptrdiff_t>(*bar), all.begin() + static_cast<std::ptrdiff_t>(end)};
    }

    // Whether Orca wrote `line` to its braille display whole.
    bool brailled(const std::string& line)
    {
        return orca_.waitFor(Channel::Braille, [&](const std::string& shown) { return shown == line; }, 0)
            .has_value();
    }

    void setX(XServer& x) { x_ = &x; }

private:
    XServer& orca_x() { return *x_; }
    std::string saidSince(std::size_t from)
    {
        const std::vector<std::string>& all = orca_.spoken();
        return joined({all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()});
    }

    ScreenReader& orca_;
    XServer* x_ = nullptr;
};

// A desktop with Orca and the game, the pointer parked away: the keys alone play.
struct ByEar {
    explicit ByEar(const std::map<std::string, std::string>& gameEnvironment = {})
        : bus(x), orca(x, bus), game(startGame(gameEnvironment)), ear(orca), cursor(x)
    {
        ear.setX(x);
        keysToMainWindow();
    }
    ~ByEar()
    {
        if (::testing::Test::HasFailure())
            std::cout << "Orca said:" << joined(orca.spoken()) << "\nIts debug output: "
                      << orca.debugOutput() << '\n';
    }

    RunningGame startGame(const std::map<std::string, std::string>& more)
    {
        x.moveTo(1023, 767);
        std::map<std::string, std::string> environment = bus.programEnvironment();
        environment.insert(more.begin(), more.end());
        return RunningGame(x, {}, {}, environment);
    }

    void keysToMainWindow() { ear.hear([&] { x.focus(*x.window(mainWindowTitle)); }, {mainWindowTitle}); }
    // The keys start on "Новая игра", or nowhere until the first Tab: Tab until the board. The
    // utterance from which Orca says it.
    std::size_t tabToBoard()
    {
        std::string focused;
        std::size_t onBoard = 0;
        for (int tab = 0; tab < 3 && !contains(focused, "Игровое поле"); ++tab) {
            onBoard = ear.now();
            focused = ear.first([&] { x.key("Tab"); }, {"Новая игра нажимаемая", "Игровое поле"});
        }
        EXPECT_TRUE(contains(focused, "Игровое поле"));
        return onBoard;
    }
    // Closes a secondary window with Escape and gives the keys back to the main window.
    void closeWithEscape(const std::string& title)
    {
        x.focus(*x.window(title));
        x.key("Escape");
        ASSERT_TRUE(waitUntil([&] { return !x.window(title); }));
        keysToMainWindow();
    }

    // Never a face-down card that names its picture, never a line's role word or a symbol a
    // voice reads out, never a line that Orca does not also braille.
    void checkEverythingSaid(const std::vector<std::string>& lines)
    {
        for (const std::string& line : orca.spoken()) {
            SCOPED_TRACE(line);
            EXPECT_EQ(line.find_first_of(":\""), std::string::npos);
            if (contains(line, "рубашкой вверх")) {
                for (std::size_t pair = 0; pair < pictureNames.size(); ++pair)
                    EXPECT_FALSE(contains(line, pictureNames[pair]) || contains(line, pictureWords[pair]));
            }
            EXPECT_FALSE(contains(line, "уведомление"));
        }
        for (const std::string& voiced : orca.heard(Channel::Voice))
            EXPECT_FALSE(contains(voiced, "троеточие")) << voiced;
        for (const std::string& line : lines)
            EXPECT_TRUE(ear.brailled(line)) << line;
        EXPECT_TRUE(game.running());
    }

    XServer x;
    AccessibilityBus bus;
    ScreenReader orca;
    RunningGame game;
    Ear ear;
    BoardCursor cursor;
};

// A card turned by Space, and the line Orca spoke for it, and from which utterance on.
struct Turn {
    int slot;
    std::string said;
    std::size_t from;
};

// Turns the cards of `slot` by Space and keeps what Orca said; on the first card turned up and
// the first pair found, Space again on it says that nothing happened.
class KeyTurns {
public:
    explicit KeyTurns(ByEar& desk) : desk_(desk) {}

    void operator()(int slot)
    {
        // As a player does: the card the frame moved to is heard before it is turned. (Orca
        // reads a name when it says it: a card turned before then is said turned twice.)
        if (slot != desk_.cursor.slot())
            desk_.ear.hear([&] { desk_.cursor.moveTo(slot); }, {place(slot) + "."});
        const std::size_t from = desk_.ear.now();
        const std::string said = desk_.ear.first([&] { desk_.x.key("space"); }, isTurn, "a card's picture");
        turns.push_back({slot, said, from});
        const bool firstCard = !contains(said, "Угадали!") && !contains(said, "Неверно.");
        const bool pairFound = contains(said, "Угадали!") && !contains(said, "Вы выиграли!");
        if ((firstCard && !heardOpenAgain) || (pairFound && !heardFoundAgain)) {
            const std::string again = desk_.ear.first([&] { desk_.x.key("space"); }, {" уже "});
            EXPECT_EQ(again, pictureOf(said) + (firstCard ? ", карта уже открыта. " : ", пара уже найдена. ") +
                                 place(slot) + ".");
            (firstCard ? heardOpenAgain : heardFoundAgain) = true;
        }
    }

    std::vector<std::string> lines() const
    {
        std::vector<std::string> all;
        for (const Turn& turn : turns)
            all.push_back(turn.said);
        return all;
    }

    std::vector<Turn> turns;
    bool heardOpenAgain = false, heardFoundAgain = false;

private:
    ByEar& desk_;
};

// The turns of a deal, first and second cards in pairs: each says its picture first; a second
// card gives the verdict and what it changed; the same slot always shows the same picture.
void checkTurns(const std::vector<Turn>& turns, int movesAllowed, int expectedScore)
{
    ASSERT_EQ(turns.size() % 2, 0u);
    std::map<int, std::string> pictureAt;
    int score = 0, streak = 0, moves = 0, pairs = 0;
    bool twoPairsInARow = false, twoMissesInARow = false;
    std::string lastVerdict;
    for (std::size_t i = 0; i < turns.size(); i += 2) {
        const Turn& first = turns[i];
        const Turn& second = turns[i + 1];
        SCOPED_TRACE(first.said + " / " + second.said);
        const std::string firstPicture = pictureOf(first.said);
        const std::string secondPicture = pictureOf(second.said);
        EXPECT_EQ(first.said, firstPicture + ".");
        for (const auto& [slot, picture] : {std::pair(first.slot, firstPicture),
                                             std::pair(second.slot, secondPicture)}) {
            const auto [known, added] = pictureAt.emplace(slot, picture);
            EXPECT_EQ(known->second, picture) << "slot " << slot;
        }
        const bool pair = contains(second.said, "Угадали!");
        const std::string verdict = pair ? "Угадали!" : "Неверно.";
        twoPairsInARow = twoPairsInARow || (pair && lastVerdict == verdict);
        twoMissesInARow = twoMissesInARow || (!pair && lastVerdict == verdict);
        lastVerdict = verdict;
        if (pair) {
            EXPECT_EQ(secondPicture, firstPicture);
            score += 100 * ++streak;
            ++pairs;
            const std::string news = secondPicture + ". Угадали! ";
            const std::string expected =
                pairs < 8 ? news + "Очки " + std::to_string(score) + ". Найдено пар " + std::to_string(pairs) + " из 8."
                          : news + "Вы выиграли! Очки " + std::to_string(score) + ".";
            EXPECT_EQ(second.said, expected);
        } else {
            EXPECT_NE(secondPicture, firstPicture);
            streak = 0;
            ++moves;
            if (moves < movesAllowed) {
                EXPECT_EQ(second.said, secondPicture + ". Неверно. " + movesLeft(movesAllowed - moves) + ".");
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

TEST(ScreenReader, aDealIsPlayedByEarNewsFirst)
{
    ByEar desk;
    Ear& ear = desk.ear;
    XServer& x = desk.x;

    // Before the first deal the board says it has no cards and how to deal; so does an arrow,
    // and the status bar that no game has started.
    std::vector<std::string> heard = ear.since(desk.tabToBoard(), {"Карт на поле нет"});
    EXPECT_TRUE(anyContains(heard, "Карт на поле нет. Чтобы раздать карты, нажмите кнопку Новая игра."))
        << joined(heard);
    EXPECT_EQ(ear.statusBar(2), (std::vector<std::string>{"строка состояния.", "Игра не начата.",
                                                          "Тип игры, легкая."}));
    heard = ear.hear([&] { desk.cursor.moveTo(1); }, {"Ряд 1, столбец 2"});
    EXPECT_TRUE(anyContains(heard, "Карт нет. Ряд 1, столбец 2.")) << joined(heard);

    // A deal from the button: its news, without a role word; back on the board the frame is
    // where it was.
    ear.hear([&] { x.key("Tab", "Shift_L"); }, {"Новая игра"});
    const std::string deal = ear.first([&] { x.key("space"); }, {"Новая игра."});
    EXPECT_EQ(deal, "Новая игра. Тип игры, легкая. Осталось 18 ходов.");
    heard = ear.hear([&] { x.key("Tab"); }, {"Ряд 1, столбец 2"});
    EXPECT_TRUE(anyContains(heard, "Карта рубашкой вверх")) << joined(heard);
    EXPECT_FALSE(anyContains(heard, "Тип игры")) << "the level is the status bar's" << joined(heard);
    ear.hear([&] { desk.cursor.moveTo(0); }, {"Ряд 1, столбец 1"});
    heard = ear.hear([&] { x.key("Left"); }, {"Край поля"});
    EXPECT_TRUE(anyContains(heard, "Край поля. Ряд 1, столбец 1.")) << joined(heard);

    // Two wrong pairs one after the other; then the status bar mid-deal, read at once, with what
    // the game holds; and the last line again from Orca's notification history.
    KeyTurns turnByKey(desk);
    MemoryPlayer player(desk.game, EasyMoves, std::ref(turnByKey));
    player.expectNewGame();
    player.turnWrongPair();
    while (player.movesUsed() < 2)
        player.turnWrongPair();
    const std::string last = turnByKey.turns.back().said;
    EXPECT_EQ(ear.statusBar(5),
              (std::vector<std::string>{"строка состояния.", "Очки " + std::to_string(player.score()) + ".",
                                        movesLeft(EasyMoves - player.movesUsed()) + ".",
                                        "Найдено пар " + std::to_string(player.pairsFound()) + " из 8.",
                                        contains(last, "Угадали!") ? "Угадали." : "Неверно.",
                                        "Тип игры, легкая."}));
    // The status bar on a braille display: each line a label ("$l").
    EXPECT_TRUE(desk.orca
                    .waitFor(Channel::Braille,
                             [&](const std::string& line) {
                                 return contains(line, "рамка строка состояния Очки " +
                                                           std::to_string(player.score()) + "  $l ");
                             },
                             0)
                    .has_value());
    const std::size_t beforeHistory = ear.now();
    x.key("n", "KP_Insert");
    EXPECT_EQ(ear.firstSince(beforeHistory, [&](const std::string& line) { return line == last; },
                             "the last line again"),
              last);

    // Every pair; the last pair clears the board, whose focus then says what is left to do,
    // and where-am-I tells the empty board, never a card that is gone.
    player.winDeal();
    checkTurns(turnByKey.turns, EasyMoves, player.score());
    EXPECT_TRUE(turnByKey.heardOpenAgain && turnByKey.heardFoundAgain);
    heard = ear.since(turnByKey.turns.back().from, {"Карт на поле нет"});
    EXPECT_TRUE(anyContains(heard, "Чтобы разложить карты снова, нажмите Tab и пробел на кнопке Продолжить."))
        << joined(heard);
    heard = ear.hear([&] { x.key("KP_Enter"); }, {"Игровое поле панель", "Карт на поле нет"});
    EXPECT_FALSE(anyContains(heard, "Карта")) << joined(heard);

    // Continue: a new deal with the score carried, and the keys on the board, not on "Новая игра".
    ear.hear([&] { x.key("Tab"); }, {"Продолжить"});
    heard = ear.hear([&] { x.key("space"); }, {"Новая раскладка. Очки " + std::to_string(player.score()) +
                                                   ". Осталось 18 ходов.",
                                               "Карта рубашкой вверх"});
    EXPECT_FALSE(anyContains(heard, "Новая игра")) << joined(heard);

    std::vector<std::string> lines = turnByKey.lines();
    lines.push_back(deal);
    desk.checkEverythingSaid(lines);
}

// Learns the pictures of the deal by ear, turning unseen cards two by two, until three cards
// face down show three pictures; their slots. `misses` counts the wrong pairs on the way.
std::array<int, 3> threeKnownPictures(ByEar& desk, const ScreenArea& back, int& misses)
{
    std::map<int, std::string> known; // face down, by slot
    for (int slot = 0; slot + 1 < BoardSlots; slot += 2) {
        std::map<std::string, int> byPicture;
        for (const auto& [at, picture] : known)
            byPicture.emplace(picture, at);
        if (byPicture.size() >= 3) {
            auto it = byPicture.begin();
            return {(it++)->second, (it++)->second, it->second};
        }
        std::string said[2];
        for (int card = 0; card < 2; ++card) {
            desk.cursor.moveTo(slot + card);
            said[card] = desk.ear.first([&] { desk.x.key("space"); }, isTurn, "a card's picture");
        }
        if (contains(said[1], "Угадали!"))
            continue; // a pair by chance: it stays open
        ++misses;
        EXPECT_TRUE(waitUntil([&] { return desk.game.slot(slot) == back && desk.game.slot(slot + 1) == back; }));
        known[slot] = pictureOf(said[0]);
        known[slot + 1] = pictureOf(said[1]);
    }
    ADD_FAILURE() << "no three pictures known";
    return {0, 1, 2};
}

// A card turned while a wrong pair still shows is the first card of the next turn, and the
// flip-back closes it with the pair: the player hears it close, where it lies, and the next card
// is a first card again.
TEST(ScreenReader, aCardTurnedBeforeTheFlipBackIsHeardClosing)
{
    ByEar desk;
    Ear& ear = desk.ear;
    XServer& x = desk.x;
    desk.tabToBoard();
    ear.hear([&] { x.key("F10"); }, {"Новая"});
    ear.hear([&] { x.key("Return"); }, {"Новая игра.", "Карта рубашкой вверх"});
    const ScreenArea back = desk.game.slot(0);
    int misses = 0;
    const auto [a, b, c] = threeKnownPictures(desk, back, misses);

    // The wrong pair, and the third card at once, before the flip-back: no key waits for Orca.
    const std::size_t from = ear.now();
    desk.cursor.turn(a);
    desk.cursor.turn(b);
    desk.cursor.turn(c);
    std::vector<std::string> heard = ear.since(from, {"Неверно.", ", карта закрылась."});
    const auto verdict = std::find_if(heard.begin(), heard.end(),
                                      [](const std::string& line) { return contains(line, "Неверно."); });
    const auto closed = std::find_if(heard.begin(), heard.end(),
                                     [](const std::string& line) { return contains(line, "закрылась"); });
    ASSERT_NE(closed, heard.end()) << joined(heard);
    EXPECT_LT(verdict, closed) << joined(heard);
    const std::string thirdPicture = pictureOf(*closed);
    EXPECT_EQ(*closed, thirdPicture + ", карта закрылась. " + place(c) + ".");
    EXPECT_TRUE(std::find(heard.begin(), closed, thirdPicture + ".") != closed)
        << "the third card was heard turned as a first card" << joined(heard);
    EXPECT_TRUE(ear.brailled(*closed));
    EXPECT_TRUE(waitUntil([&] { return desk.game.slot(c) == back; }));

    // Turned again, it is a first card; the next card, another picture, makes a wrong pair.
    EXPECT_EQ(ear.first([&] { x.key("space"); }, {thirdPicture}), thirdPicture + ".");
    ear.hear([&] { desk.cursor.moveTo(a); }, {place(a) + "."});
    const std::string second = ear.first([&] { x.key("space"); }, isTurn, "the second card");
    EXPECT_EQ(second, pictureOf(second) + ". Неверно. " + movesLeft(EasyMoves - misses - 2) + ".");

    desk.checkEverythingSaid({*closed, second});
}

// A hard game lost with a score for the table: the line says the result, the rank and the key
// that enters it; where-am-I tells the board's news, not a card; the next key opens the
// New-record window, which says the score and the place, and the Records window reads its rows.
TEST(ScreenReader, aHardGameIsLostAndItsRecordEnteredByEar)
{
    ByEar desk;
    Ear& ear = desk.ear;
    XServer& x = desk.x;
    desk.tabToBoard();
    const auto hardLevel = [&] {
        ear.hear([&] { x.key("F10"); }, {"Новая"});
        ear.hear([&] { x.key("Down"); }, {"Тип игры"});
        ear.hear([&] { x.key("Right"); }, {"Легкая"});
        x.key("Down");
        ear.hear([&] { x.key("Down"); }, {"Сложная"});
        EXPECT_EQ(ear.first([&] { x.key("Return"); }, {"Новая игра."}),
                  "Новая игра. Тип игры, сложная. Осталось 7 ходов.");
    };
    hardLevel();
    KeyTurns turnByKey(desk);
    MemoryPlayer loser(desk.game, HardMoves, std::ref(turnByKey));
    loser.expectNewGame();
    const int rankTen = 300;
    bool recorded = loser.loseWithScoreAbove(rankTen);
    for (int attempt = 1; attempt < 5 && !recorded; ++attempt) {
        EXPECT_EQ(turnByKey.turns.back().said,
                  pictureOf(turnByKey.turns.back().said) + ". Неверно. Игра окончена. Ваш результат " +
                      std::to_string(loser.score()) + ".");
        ear.hear([&] { x.key("F10"); }, {"Новая"});
        ear.hear([&] { x.key("Return"); }, {"Новая игра."});
        loser.expectNewGame();
        recorded = loser.loseWithScoreAbove(rankTen);
    }
    ASSERT_TRUE(recorded) << "five games on the hard level without a score above " << rankTen;

    const std::array<std::pair<std::string, int>, 10> shipped{{{"Алексей", 5400}, {"Марина", 4300},
        {"Дмитрий", 3600}, {"Ольга", 3100}, {"Сергей", 2500}, {"Наталья", 2100}, {"Иван", 1600},
        {"Екатерина", 1200}, {"Павел", 800}, {"Светлана", 300}}};
    std::vector<std::pair<std::string, int>> table(shipped.begin(), shipped.end());
    const auto at = std::find_if(table.begin(), table.end(),
                                 [&](const auto& row) { return row.second < loser.score(); });
    const int rank = static_cast<int>(at - table.begin()) + 1;
    table.insert(at, {"Слушатель", loser.score()});
    table.pop_back();
    const std::string score = std::to_string(loser.score());
    const std::string loss = turnByKey.turns.back().said;
    EXPECT_EQ(loss, pictureOf(loss) + ". Неверно. Игра окончена. Ваш результат " + score +
                        ". Место в таблице рекордов " + std::to_string(rank) +
                        ". Нажмите любую клавишу, чтобы записать рекорд.");
    std::vector<std::string> heard = ear.since(turnByKey.turns.back().from, {"Любая клавиша откроет запись рекорда."});

    // Where-am-I is Orca's own key: the game never sees it, and it tells the board as it is.
    heard = ear.hear([&] { x.key("KP_Enter"); }, {"Игровое поле панель", "Любая клавиша откроет запись рекорда."});
    EXPECT_FALSE(anyContains(heard, "Карта")) << joined(heard);
    EXPECT_FALSE(newRecordWindow(x).has_value());

    // The next key: the New-record window says the score and the rank, then the name box.
    heard = ear.hear([&] { x.key("Down"); }, {"Новый рекорд!", "Инкогнито"});
    const std::string prompt = "Ваш результат " + score + ", место в таблице " + std::to_string(rank) +
                               ". Введите Ваше имя.";
    EXPECT_TRUE(anyContains(heard, "Новый рекорд! диалог " + prompt)) << joined(heard);
    x.focus(*newRecordWindow(x));
    x.type("Слушатель");
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < table.size(); ++row)
        rows.push_back(std::to_string(row + 1) + " место, " + table[row].first + ", " +
                       std::to_string(table[row].second));
    heard = ear.hear([&] { x.key("Return"); }, {rows.back()});
    for (const std::string& row : rows)
        EXPECT_TRUE(anyContains(heard, row)) << row << joined(heard);
    EXPECT_FALSE(anyContains(heard, "Десять лучших")) << joined(heard);
    desk.closeWithEscape("Рекорды");

    std::vector<std::string> lines = turnByKey.lines();
    desk.checkEverythingSaid(lines);
}

// The menus speak the item selected and the board only once they close, and then only the card
// in the frame; a window a menu command opens is heard without the board before it; the About,
// Help and card-back windows read well aloud, without their descriptions after their lines.
TEST(ScreenReader, theMenusAndWindowsReadWellAloud)
{
    // No program to open a mail link: the desktop's launcher is not on the path.
    const std::filesystem::path nothing = makeTemporaryFolder();
    ByEar desk({{"PATH", nothing.string()}});
    Ear& ear = desk.ear;
    XServer& x = desk.x;
    desk.tabToBoard();
    ear.hear([&] { x.key("F10"); }, {"Новая"});
    ear.hear([&] { x.key("Return"); }, {"Новая игра.", "Карта рубашкой вверх"});

    std::vector<std::string> heard = ear.hear([&] { x.key("F10"); }, {"Новая"});
    heard = ear.hear([&] { x.key("Right"); }, {"Справка"});
    const std::vector<std::string> downToAbout = ear.hear([&] { x.key("Down"); }, {"О программе"});
    heard.insert(heard.end(), downToAbout.begin(), downToAbout.end());
    EXPECT_FALSE(anyContains(heard, "Игровое поле")) << joined(heard);
    ear.hear([&] { x.key("Left"); }, {"Новая"});
    heard = ear.hear([&] { x.key("Escape"); }, {"Карта рубашкой вверх"});
    EXPECT_FALSE(anyContains(heard, "Игровое поле")) << joined(heard);

    // The Records window from the menu, with cards on the board: its rows, nothing before them.
    ear.hear([&] { x.key("F10"); }, {"Новая"});
    for (int down = 0; down < 3; ++down)
        x.key("Down");
    ear.hear([&] { x.key("Down"); }, {"Рекорды."});
    heard = ear.hear([&] { x.key("Return"); }, {"Рекорды диалог 1 место, Алексей, 5400"});
    EXPECT_FALSE(anyContains(heard, "Игровое поле")) << joined(heard);
    desk.closeWithEscape("Рекорды");

    // About: its lines without their symbols, the address as a link that says what Enter does,
    // and Enter with no mail program says so.
    ear.hear([&] { x.key("Cyrillic_es", "Alt_L"); }, {"Справка"});
    ear.hear([&] { x.key("Down"); }, {"О программе"});
    heard = ear.hear([&] { x.key("Return"); }, {"Enter открывает письмо в почтовой программе."});
    EXPECT_TRUE(anyContains(heard, "О программе диалог Lumora версия 1.0 Автор, Команда Lumora Написано на C++ и Qt 6 в 2026 году."))
        << joined(heard);
    EXPECT_TRUE(anyContains(heard, "e-mail lumora.game@example.org ссылка.")) << joined(heard);
    EXPECT_FALSE(anyContains(heard, "Сведения о программе")) << joined(heard);
    x.focus(*x.window("О программе"));
    const std::string noMail = ear.first([&] { x.key("Return"); }, {"Почтовая программа"});
    EXPECT_EQ(noMail, "Почтовая программа не открылась. Адрес для писем lumora.game@example.org.");
    desk.closeWithEscape("О программе");

    // Help: the rules in whole sentences, without "score=100*n".
    ear.hear([&] { x.key("Cyrillic_es", "Alt_L"); }, {"Справка"});
    heard = ear.hear([&] { x.key("Return"); }, {"Цель игры, найти пары одинаковых картинок."});
    EXPECT_TRUE(anyContains(heard, "Правила игры только для чтения текст.")) << joined(heard);
    x.focus(*x.window("Справка "));
    const std::string second = ear.first([&] { x.key("Down"); }, {"За каждую"});
    EXPECT_EQ(second, "За каждую открытую пару дается 100 очков, если же вы открываете несколько пар "
                      "подряд, количество прибавляемых за каждую последующую пару очков считается по "
                      "формуле очки равны 100, умноженным на эн, где эн, количество открытых подряд пар.");
    desk.closeWithEscape("Справка ");

    // The chooser: the back in use marked, the back chosen confirmed, and marked when it opens
    // again.
    const auto openChooser = [&] {
        ear.hear([&] { x.key("F10"); }, {"Новая"});
        for (int down = 0; down < 2; ++down)
            x.key("Down");
        ear.hear([&] { x.key("Down"); }, {"Выбор рубашки."});
        return ear.hear([&] { x.key("Return"); }, {"изображение"});
    };
    heard = openChooser();
    EXPECT_TRUE(anyContains(heard, "Рубашка 1, решётка, выбрана изображение.")) << joined(heard);
    x.focus(*x.window("Выбор рубашки"));
    ear.hear([&] { x.key("Right"); }, {"Рубашка 2, полоски изображение."});
    EXPECT_EQ(ear.first([&] { x.key("Return"); }, {"Выбрана"}), "Выбрана рубашка 2, полоски.");
    desk.closeWithEscape("Выбор рубашки");
    heard = openChooser();
    EXPECT_TRUE(anyContains(heard, "Рубашка 2, полоски, выбрана изображение.")) << joined(heard);
    desk.closeWithEscape("Выбор рубашки");

    for (const std::string& voiced : desk.orca.heard(Channel::Voice)) {
        EXPECT_FALSE(contains(voiced, "score")) << voiced;
        EXPECT_FALSE(contains(voiced, "Десять лучших")) << voiced;
        EXPECT_FALSE(contains(voiced, "Lumora:")) << voiced;
    }
    desk.checkEverythingSaid({noMail, "Выбрана рубашка 2, полоски."});
    std::error_code ignored;
    std::filesystem::remove_all(nothing, ignored);
}

} // namespace
} // namespace lumora::window
