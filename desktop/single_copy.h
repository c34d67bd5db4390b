// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy of the game per play folder. The guard lives in a folder that only the player can
// reach: `lumora/` in the player's runtime folder ($XDG_RUNTIME_DIR) or, where there is no usable
// one, in the player's cache folder. In it, for each play folder, a lock file that the first copy
// holds locked while it runs (the kernel lets go of it however the copy ends) and the socket it
// listens on. A copy started later in the same folder finds the lock taken, asks the running copy
// to come to the front, handing over what its launcher gave it, and ends before it reads
// anything. No other user can read, take or fill anything there, so no other user can end,
// delay or unguard a start.
#pragma once

#include "desktop/handover.h"

#include <string>
#include <vector>

namespace lumora::desktop {

// The folders of the player's own that may hold the guard, as the environment names them.
struct GuardFolders {
    std::string runtime; // $XDG_RUNTIME_DIR, the first choice; "" when unset
    std::string cache;   // $XDG_CACHE_HOME, or $HOME/.cache; "" when neither says where

    static GuardFolders fromEnvironment();
};

class SingleCopy {
public:
    enum class Outcome {
        First,      // this copy plays here and answers the copies started after it
        HandedOver, // another copy of this user plays here and was asked to the front: this one
                    // ends
        Unanswered, // another copy of this user plays here but took no request (it is stopped or
                    // hung): this one ends all the same, for two copies would save over each
                    // other's records
        Unguarded,  // no folder of the player's own could hold the guard: play anyway
    };

    // Claims the play folder (by its device and inode, so every path to it is the same folder)
    // for this process. Two starts at the same moment settle on one first copy. A copy that hands
    // over sends `handover` to the first.
    explicit SingleCopy(const std::string& folder = ".", const Handover& handover = {},
                        const GuardFolders& where = GuardFolders::fromEnvironment());
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    Outcome outcome() const { return outcome_; }
    // What the player should be told of the guard, a sentence each: a runtime folder passed over,
    // a guard that could not be set up. Empty when all is as it should be.
    const std::vector<std::string>& warnings() const { return warnings_; }
    // The guard's lock file and socket, "" where no guard folder was found.
    const std::string& lockPath() const { return lockPath_; }
    const std::string& socketPath() const { return socketPath_; }

    // The first copy's listening socket, readable when a later copy has asked; -1 otherwise.
    int requests() const { return listener_; }
    // Takes the next waiting request of this user's: a later copy asking for the running window
    // to come to the front. Returns the socket (non-blocking, the caller's to close) on which its
    // handover arrives (readHandover), or -1 when no request is waiting. Other users' requests
    // are closed unread.
    int takeRequest();

private:
    void becomeFirst();

    Outcome outcome_ = Outcome::Unguarded;
    std::vector<std::string> warnings_;
    std::string lockPath_;
    std::string socketPath_;
    std::string socketName_; // within the guard folder
    std::string address_;    // the socket reached through the guard folder's descriptor
    int folder_ = -1;        // the guard folder
    int lock_ = -1;
    int listener_ = -1;
};

} // namespace lumora::desktop
