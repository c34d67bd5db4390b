// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game's tests share: a started program in a temporary play folder, clicks that go
// through the mouse routing, and the state of a card read from its three images.
#pragma once

#include "app/lumora.h"
#include "game/commands.h"
#include "support/fake_platform.h"
#include "support/play_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace lumora::testing {

enum class CardState { OffTheBoard, FaceDown, TurnedUp, Matched, Inconsistent };

inline CardState stateOf(const MainWindow& main, int card)
{
    const bool face = main.face(card).visible;
    const bool back = main.back(card).visible;
    const bool matched = main.matched(card).visible;
    if (matched)
        return face ? CardState::Inconsistent : CardState::Matched;
    if (face)
        return back ? CardState::Inconsistent : CardState::TurnedUp;
    return back ? CardState::FaceDown : CardState::OffTheBoard;
}

// The slot a card set stands on, or -1 when its three images are not together on one slot.
inline int slotOf(const MainWindow& main, int card)
{
    const Image& face = main.face(card);
    for (const Image* other : {&main.back(card), &main.matched(card)})
        if (other->left != face.left || other->top != face.top)
            return -1;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (slotLeft(slot) == face.left && slotTop(slot) == face.top)
            return slot;
    return -1;
}

// The sixteen card sets stand on sixteen different slots.
inline bool cardsOnDistinctSlots(const MainWindow& main)
{
    std::set<int> slots;
    for (int card = 1; card <= CardCount; ++card)
        slots.insert(slotOf(main, card));
    return slots.size() == CardCount && !slots.contains(-1);
}

class GameTest : public ::testing::Test {
protected:
    GameTest()
    {
        program.app.startUp();
        app.form6.Label1.text = "pictures\\1\\1.jpg"; // the default card back
    }

    // A click in the middle of the card's slot, taken by the topmost visible image there.
    // Returns false when it does not land on the card's back, so no handler runs.
    bool clickCard(int card)
    {
        const Image& back = main.back(card);
        const std::optional<CardImage> hit = main.topmostImageAt(back.left + 32, back.top + 32);
        if (hit != CardImage{Layer::Back, card})
            return false;
        return app.dispatch([&] { form1::backImageClick(app, card); });
    }

    // Turns up both cards of pair 1..8, lower card first.
    void findPair(int pair)
    {
        ASSERT_TRUE(clickCard(pair));
        ASSERT_TRUE(clickCard(pair + PairCount));
    }

    // A tick of the flip-back timer, as the desktop delivers it: only while it is enabled.
    bool tick()
    {
        return main.Timer1.enabled && app.dispatch([&] { form1::Timer1Timer(app); });
    }

    PlayFolder folder; // a copy of data/
    FakeProgram program;
    Lumora& app = program.app;
    MainWindow& main = program.app.form1;
    GameVariables& game = program.app.form1.game;
};

} // namespace lumora::testing
