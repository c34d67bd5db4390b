// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Named colours of the desktop scheme the windows are drawn in.
#pragma once

#include "board/controls.h"

namespace lumora::colours {

// Fixed values standing for the system colours of a desktop that has none (those of the
// default Windows 10 scheme).
inline constexpr Colour inactiveCaption{191, 205, 219};
inline constexpr Colour activeCaption{153, 180, 209};
inline constexpr Colour buttonFace{240, 240, 240};
inline constexpr Colour windowText{0, 0, 0};

inline constexpr Colour blue{0, 0, 255};
inline constexpr Colour navy{0, 0, 128};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour skyBlue{166, 202, 240};
inline constexpr Colour white{255, 255, 255};

} // namespace lumora::colours
