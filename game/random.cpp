// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deal's random generator: a linear congruential generator on one 32-bit state.
#include "game/random.h"

namespace lumora {

void stepRandom(std::uint32_t& state)
{
    state = state * 134775813u + 1u; // unsigned arithmetic wraps modulo 2^32
}

std::uint32_t draw(std::uint32_t& state, std::uint32_t n)
{
    stepRandom(state);
    return static_cast<std::uint32_t>((std::uint64_t{state} * n) >> 32);
}

} // namespace lumora
