// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the game as the Help window shows them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lumora {

inline constexpr int HelpLineCount = 19;

// The lines of Memo1, UTF-8; a trailing blank is part of its line.
const std::array<std::string_view, HelpLineCount>& helpLines();

// The lines joined by "\n", as the memo holds them.
std::string helpText();

} // namespace lumora
