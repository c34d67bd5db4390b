// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's keyboard cursor as a player keeps track of it: it starts on the top-left slot when
// the program starts, moves one slot per arrow key and stays where it was across deals.
#pragma once

#include "x_server.h"

namespace lumora::window {

class BoardCursor {
public:
    explicit BoardCursor(XServer& x) : x_(x) {}

    int slot() const { return slot_; }
    // The arrow keys from where the cursor is to `slot`.
    void moveTo(int slot);
    // Moves there and presses Space, which turns a face-down card.
    void turn(int slot);

private:
    XServer& x_;
    int slot_ = 0;
};

} // namespace lumora::window
