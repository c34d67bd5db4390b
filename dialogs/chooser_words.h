// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Card-back chooser's previews in the Russian words a screen reader speaks.
#pragma once

#include <string>

namespace lumora {

struct ChooserWindow;

// Card back n (1..6) by its pattern ("решётка"); the one table of these names.
std::string backPictureName(int backNumber);

// Preview n as it is read, the back in use marked: "Рубашка 1, решётка", "Рубашка 2, полоски,
// выбрана".
std::string backPreviewName(const ChooserWindow& chooser, int backNumber);
// What a player is told once back n has become the current back: "Выбрана рубашка 2, полоски."
std::string backChosenWords(int backNumber);
// Where preview n stands among the two rows of three: "Ряд 1, столбец 2".
std::string backPreviewPlace(int backNumber);

} // namespace lumora
