// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The moves-left line after a wrong pair, with the Russian ending that agrees with the number.
#pragma once

#include <cstdint>
#include <string>

namespace lumora {

// "Остался 1 ход", "Осталось 3 хода", "Осталось 5 ходов"; every number but 1..4 takes the
// ending of 5, 0 and negative numbers included.
std::string movesLeftText(std::int32_t movesLeft);

} // namespace lumora
