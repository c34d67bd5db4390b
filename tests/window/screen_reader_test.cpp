// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A deal played with the keys and followed by ear: what the accessibility bus tells a screen
// reader of the card under the cursor, of a card turned and of the lines that change.
#include "accessibility_bus.h"
#include "board_cursor.h"
#include "memory_player.h"
#include "running_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumora::window {
namespace {

constexpr int EasyMoves = 18;

bool startsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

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

TEST(ScreenReader, HearsTheCardUnderTheCursorItsTurnAndTheLinesThatChange)
{
    XServer x;
    AccessibilityBus bus(x);
    x.moveTo(1023, 767);
    RunningGame game(x, {}, {}, bus.programEnvironment());
    x.focus(*x.window(mainWindowTitle));
    const auto heardThat = [&bus](const std::string& type, const std::string& name,
                                  const std::string& description = {}) {
        return waitUntil([&] {
            const std::vector<Heard> events = bus.heard();
            return std::any_of(events.begin(), events.end(), [&](const Heard& event) {
                return event.type == type && event.detail == 1 && event.name == name &&
                       (description.empty() || event.description == description);
            });
        });
    };
    const std::string focused = "object:state-changed:focused";
    const std::string shown = "object:state-changed:showing";
    const std::string faceDown = "Карта рубашкой вверх";

    BoardCursor cursor(x);
    MemoryPlayer player(game, EasyMoves, [&cursor](int slot) { cursor.turn(slot); });
    x.key("space");
    player.expectNewGame();
    x.key("Tab");
    EXPECT_TRUE(heardThat(focused, faceDown, "Ряд 1, столбец 1"));
    cursor.moveTo(1);
    EXPECT_TRUE(heardThat(focused, faceDown, "Ряд 1, столбец 2"));

    player.winDeal();
    EXPECT_TRUE(heardThat(shown, "Угадали!"));
    EXPECT_TRUE(heardThat(shown, "Вы выиграли!"));
    if (player.movesUsed() > 0) {
        EXPECT_TRUE(heardThat(shown, "Неверно..."));
        EXPECT_TRUE(heardThat(shown, movesLeft(EasyMoves - player.movesUsed())));
    }

    // Cards turned under the cursor say their picture; a face-down card never does.
    const std::vector<Heard> events = bus.heard();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const Heard& event) {
        return event.type == "object:property-change:accessible-name" &&
               startsWith(event.name, "Открытая карта: ") && event.role == "image";
    }));
    for (const Heard& event : events) {
        if (startsWith(event.name, faceDown)) {
            EXPECT_EQ(event.name, faceDown);
        }
    }
    EXPECT_TRUE(game.running());
}

} // namespace
} // namespace lumora::window
