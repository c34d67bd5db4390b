// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deal's generator and the slot placement: a fixed state gives a fixed board, so a deal can
// be pinned to known slots and a known number of draws.
#include "game/deal.h"
#include "game/random.h"
#include "logic/game_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

using testing::GameTest;
using testing::slotOf;

TEST(RandomGenerator, stepsByTheLinearCongruenceModulo2To32)
{
    const std::pair<std::uint32_t, std::uint32_t> steps[] = {
        {0u, 1u},
        {1u, 134775814u},
        {0xFFFFFFFFu, 4160191484u}, // -134775813 + 1, wrapped
        {12345u, 12345u * 134775813u + 1u},
    };
    for (auto [before, after] : steps) {
        std::uint32_t state = before;
        stepRandom(state);
        EXPECT_EQ(state, after) << before;
    }
}

TEST(RandomGenerator, drawsTheUpperBitsOfTheProductWithTheNewState)
{
    std::uint32_t state = 0;
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 12; ++i)
        draws.push_back(draw(state, 16));
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{0, 0, 13, 3, 4, 10, 5, 2, 5, 6, 1, 7}));

}

class DealFromStateZero : public GameTest {};

TEST_F(DealFromStateZero, putsTheCardSetsOnKnownSlotsWith45Draws)
{
    game.randomState = 0;
    ASSERT_TRUE(app.dispatch([&] { form1::Button1Click(app); }));

    const int expectedSlots[CardCount] = {0, 13, 3, 4, 10, 5, 2, 6, 1, 7, 14, 12, 11, 15, 8, 9};
    for (int card = 1; card <= CardCount; ++card)
        EXPECT_EQ(slotOf(main, card), expectedSlots[card - 1]) << "card set " << card;

    std::uint32_t after45 = 0;
    for (int i = 0; i < 45; ++i)
        stepRandom(after45);
    EXPECT_EQ(game.randomState, after45);

    // Every slot taken: the tables are all zero once the deal is done.
    for (int slot = 0; slot < SlotCount; ++slot) {
        EXPECT_EQ(game.SlotLeft[static_cast<std::size_t>(slot)], 0);
        EXPECT_EQ(game.SlotTop[static_cast<std::size_t>(slot)], 0);
    }
}

TEST(SlotPlacement, redrawsATakenSlotAndMovesAllThreeImages)
{
    GameVariables game;
    fillSlotTables(game);
    // From state 0 the first two draws are both 0: the second card set must redraw.
    game.randomState = 0;
    Image face, back, matched;
    placeInFreeSlot(game, face, back, matched);
    EXPECT_EQ(game.SlotLeft[0], 0);
    EXPECT_EQ(game.SlotTop[0], 0);
    placeInFreeSlot(game, face, back, matched);
    for (const Image* image : {&face, &back, &matched}) {
        EXPECT_EQ(image->left, slotLeft(13));
        EXPECT_EQ(image->top, slotTop(13));
    }
    EXPECT_EQ(game.SlotLeft[13], 0);
    EXPECT_EQ(game.SlotLeft[12], slotLeft(12)); // untouched slots keep their coordinates
    EXPECT_EQ(game.SlotTop[12], slotTop(12));
}

} // namespace
} // namespace lumora
