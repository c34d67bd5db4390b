// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy of the game per play folder. The first copy started in a folder holds a Unix socket
// in the abstract namespace, named after the user and the folder; a copy started later in the
// same folder finds it, asks the running copy to come to the front, handing over what its
// launcher gave it, and ends before it reads anything. The name lives on no disk and goes with
// its process, however that process ends.
#pragma once

#include "desktop/handover.h"

#include <string>

namespace lumora::desktop {

class SingleCopy {
public:
    enum class Outcome {
        First,      // this copy plays here and answers the copies started after it
        HandedOver, // another copy of this user plays here: this one ends
        Unguarded,  // no guard could be set up (or another user holds the name): play anyway
    };

    // Claims the play folder (by its device and inode, so every path to it is the same folder)
    // for this process. Two starts at the same moment settle on one first copy. A copy that hands
    // over sends `handover` to the first.
    explicit SingleCopy(const std::string& folder = ".", const Handover& handover = {});
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    Outcome outcome() const { return outcome_; }

    // The first copy's listening socket, readable when a later copy has asked; -1 otherwise.
    int requests() const { return listener_; }
    // Takes the next waiting request of this user's: a later copy asking for the running window
    // to come to the front. Returns the socket (non-blocking, the caller's to close) on which its
    // handover arrives (readHandover), or -1 when no request is waiting. Other users' requests
    // are closed unread.
    int takeRequest();

private:
    Outcome outcome_ = Outcome::Unguarded;
    int listener_ = -1;
};

} // namespace lumora::desktop
