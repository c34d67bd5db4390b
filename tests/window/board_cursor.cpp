// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving the board's keyboard cursor with the arrow keys.
#include "board_cursor.h"

namespace lumora::window {

void BoardCursor::moveTo(int slot)
{
    for (; slot_ % 4 < slot % 4; ++slot_)
        x_.key("Right");
    for (; slot_ % 4 > slot % 4; --slot_)
        x_.key("Left");
    for (; slot_ / 4 < slot / 4; slot_ += 4)
        x_.key("Down");
    for (; slot_ / 4 > slot / 4; slot_ -= 4)
        x_.key("Up");
}

void BoardCursor::turn(int slot)
{
    moveTo(slot);
    x_.key("space");
}

} // namespace lumora::window
