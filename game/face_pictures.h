// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The face picture file of each pair: pair number p shows "pictures\<p + 1>", a JPEG for the
// first pair and Windows bitmaps for the other seven.
#pragma once

#include <string>

namespace lumora {

// The relative path, backslash-separated, of the face picture of pair 1..8.
std::string facePicturePath(int pairNumber);

} // namespace lumora
