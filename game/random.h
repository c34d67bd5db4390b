// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deal's random generator: a linear congruential generator on one 32-bit state.
#pragma once

#include <cstdint>

namespace lumora {

// One step of the generator: x <- x * 134775813 + 1 (mod 2^32).
void stepRandom(std::uint32_t& state);

// Takes one step, then scales the new state onto 0..n-1: the upper 32 bits of state * n.
// For n = 16 that is the top four bits of the state.
std::uint32_t draw(std::uint32_t& state, std::uint32_t n);

} // namespace lumora
