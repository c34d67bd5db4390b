// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The New-record window has no caption at any showing, not only at its first: the X server
// holds a blank title for it, never the program's name.
#include "record_entry.h"
#include "running_game.h"

#include <gtest/gtest.h>

#include <fstream>

namespace lumora::window {
namespace {

TEST(NewRecordCaption, staysBlankAtEveryShowing)
{
    XServer x;
    // Every score below 0: a game not yet played earns a place whenever a new game starts.
    RunningGame game(x, {}, [](const std::filesystem::path& play) {
        for (int rank = 1; rank <= 10; ++rank)
            std::ofstream(play / "source" / (std::to_string(rank) + std::to_string(rank) + ".txt"),
                          std::ios::binary | std::ios::trunc)
                << "-1";
    });

    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        game.clickNewGame();
        std::optional<TopWindow> entry;
        ASSERT_TRUE(waitUntil([&] { return (entry = newRecordWindow(x)).has_value(); }))
            << "no New-record window at the record check of a new game";
        EXPECT_EQ(entry->title.find_first_not_of(' '), std::string::npos)
            << "the caption reads \"" << entry->title << "\"";
        enterRecord(game, "Player " + std::to_string(showing));
        ASSERT_TRUE(waitUntil([&] { return !newRecordWindow(x).has_value(); }));
    }
}

} // namespace
} // namespace lumora::window
