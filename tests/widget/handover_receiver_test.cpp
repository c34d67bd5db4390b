// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The running copy's ear for later starts: a later start's handover reaches the game, however many
// connections of the player's own that say nothing came before it.
#include "desktop/handover_receiver.h"
#include "desktop/single_copy.h"
#include "support/play_folder.h"
#include "support/unix_socket.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace lumora::desktop {
namespace {

using lumora::testing::PlayFolder;

// A stuck or idle process of the player's may hold connections open and send nothing; the
// receiver reads a few at once, and a later start writes its handover as soon as it connects.
TEST(HandoverReceiver, silentConnectionsDoNotCostTheNextStartItsLaunch)
{
    const PlayFolder places(PlayFolder::Start::Empty);
    const std::filesystem::path runtime = places.root() / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const GuardFolders where{runtime.string(), ""};
    const PlayFolder folder(PlayFolder::Start::Empty);

    SingleCopy first(folder.root().string(), {}, where);
    ASSERT_EQ(first.outcome(), SingleCopy::Outcome::First);
    HandoverReceiver receiver(first);
    std::vector<Handover> heard;
    QObject::connect(&receiver, &HandoverReceiver::handedOver,
                     [&heard](const Handover& handover) { heard.push_back(handover); });

    // Twelve silent connections: more than the receiver reads at once, so four are given up.
    std::vector<int> silent;
    for (int connection = 0; connection < 12; ++connection) {
        silent.push_back(lumora::testing::connectTo(first.socketPath()));
        ASSERT_GE(silent.back(), 0);
    }
    EXPECT_TRUE(QTest::qWaitFor([&heard] { return heard.size() == 4; }, 1000))
        << heard.size() << " connections given up";

    const Handover launch{"launcher/Lumora/7_TIME77", ""};
    EXPECT_EQ(SingleCopy(folder.root().string(), launch, where).outcome(),
              SingleCopy::Outcome::HandedOver);
    // Silent connections are waited for 2 s: the launch arrives long before the first of them
    // would be given up for its silence.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::find(heard.begin(), heard.end(), launch) != heard.end(); }, 1500))
        << "the later start's launch was lost";
    for (const int connection : silent)
        close(connection);
}

} // namespace
} // namespace lumora::desktop
