// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The moves-left line after a wrong pair.
#include "game/moves_left.h"

namespace lumora {

std::string movesLeftText(std::int32_t movesLeft)
{
    const std::string number = std::to_string(movesLeft);
    if (movesLeft == 1)
        return "Остался " + number + " ход";
    if (movesLeft >= 2 && movesLeft <= 4)
        return "Осталось " + number + " хода";
    return "Осталось " + number + " ходов";
}

} // namespace lumora
