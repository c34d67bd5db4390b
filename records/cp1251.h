// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversion between the records files' code page (Windows-1251) and the UTF-8 the windows show.
#pragma once

#include <string>
#include <string_view>

namespace lumora {

// Every byte has a character: the undefined 0x98 stands for U+0098, so that any stored text
// survives being shown and typed back.
std::string utf8FromCp1251(std::string_view bytes);

// Each character that the code page lacks, and each malformed UTF-8 sequence, becomes "?".
std::string cp1251FromUtf8(std::string_view text);

} // namespace lumora
