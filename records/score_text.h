// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scores cross between windows as decimal text; this turns such a text back into a number.
#pragma once

#include <cstdint>
#include <string>

namespace lumora {

// An optional sign then decimal digits (leading zeros allowed: "0500" is 500), nothing before or
// after, within the signed 32-bit range. Any other text fails with
// "'<text>' is not a valid integer value".
std::int32_t scoreFromText(const std::string& text);

} // namespace lumora
