// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Card-back chooser's previews in the Russian words a screen reader speaks.
#pragma once

#include <string>

namespace lumora {

// Card back n (1..6) by its pattern ("решётка"); the one table of these names.
std::string backPictureName(int backNumber);

// Preview n as it is read: "Рубашка 1: решётка".
std::string backPreviewName(int backNumber);
// Where preview n stands among the two rows of three: "Ряд 1, столбец 2".
std::string backPreviewPlace(int backNumber);

} // namespace lumora
