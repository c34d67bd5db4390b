// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scores cross between windows as decimal text; this turns such a text back into a number.
#include "records/score_text.h"

#include "board/failure.h"

namespace lumora {

std::int32_t scoreFromText(const std::string& text)
{
    const auto invalid = [&text] { return Failure("'" + text + "' is not a valid integer value"); };
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++at;
    if (at == text.size())
        throw invalid();
    // Accumulated as a magnitude, which reaches 2^31 for the smallest score.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const char digit = text[at];
        if (digit < '0' || digit > '9')
            throw invalid();
        magnitude = magnitude * 10 + (digit - '0');
        if (magnitude > limit)
            throw invalid();
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace lumora
