// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the game as the Help window shows them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lumora {

inline constexpr int HelpLineCount = 19;

// The lines of Memo1, UTF-8; a trailing blank is part of its line.
const std::array<std::string_view, HelpLineCount>& helpLines();

// The lines joined by "\n", as the memo holds them.
std::string helpText();

inline constexpr int HelpSentenceCount = 11;

// The rules as a screen reader reads them: the memo's sentences whole, one an entry, in words
// without the symbols a voice would read out ("score=100*n", quotes, brackets).
const std::array<std::string_view, HelpSentenceCount>& helpSentences();

// The sentence (0..HelpSentenceCount - 1) of the memo's text that holds its character number
// `offset` (counted in characters, not bytes): a sentence ends with its full stop or exclamation
// mark and the blank or line break after it.
int helpSentenceAt(std::size_t offset);

} // namespace lumora
