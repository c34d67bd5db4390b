// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The face picture file of each pair.
#include "game/face_pictures.h"

namespace lumora {

std::string facePicturePath(int pairNumber)
{
    const std::string number = std::to_string(pairNumber + 1);
    return "pictures\\" + number + (pairNumber == 1 ? ".jpg" : ".bmp");
}

} // namespace lumora
