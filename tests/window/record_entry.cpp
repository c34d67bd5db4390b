// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Going through the New-record and Records windows with the keyboard and the close box.
#include "record_entry.h"

#include "records_files.h"

#include <gtest/gtest.h>

namespace lumora::window {

std::optional<TopWindow> newRecordWindow(const XServer& x)
{
    // Known by its place and size: it has no caption.
    for (const TopWindow& window : x.windows())
        if (!window.overrideRedirect && window.frameLeft == 281 && window.frameTop == 213 &&
            window.width == 301 && window.height == 114)
            return window;
    return std::nullopt;
}

void enterRecord(RunningGame& game, const std::string& name)
{
    XServer& x = game.x;
    const RecordFiles before = readRecordFiles(game.playFolder());
    // The offered name is selected when the box takes the focus, so typing replaces it.
    const std::optional<TopWindow> entry = newRecordWindow(x);
    ASSERT_TRUE(entry.has_value()) << "no New-record window to type the name into";
    x.focus(*entry);
    x.type(name);
    x.key("Return");
    std::optional<TopWindow> records;
    ASSERT_TRUE(waitUntil([&] { return (records = x.window("Рекорды")).has_value(); }))
        << "Enter in the New-record window did not lead to the Records window";
    EXPECT_FALSE(newRecordWindow(x).has_value());
    EXPECT_EQ(records->frameLeft, 295);
    EXPECT_EQ(records->frameTop, 145);
    EXPECT_EQ(readRecordFiles(game.playFolder()), before)
        << "the files changed before the Records window was closed";
    x.closeWindow(*records);
    ASSERT_TRUE(waitUntil([&] { return !x.window("Рекорды").has_value(); }))
        << "the Records window did not close";
}

} // namespace lumora::window
