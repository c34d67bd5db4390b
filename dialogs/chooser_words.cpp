// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card backs in words.
#include "dialogs/chooser_words.h"

#include "dialogs/chooser.h"
#include "game/board_words.h"

#include <array>

namespace lumora {

std::string backPictureName(int backNumber)
{
    // Back n is pictures\1\<n>.jpg; keep these in step with what tools/draw_pictures draws.
    static const std::array<const char*, BackCount> names{
        "решётка", "полоски", "горошек", "кольца", "волны", "шахматная клетка",
    };
    if (backNumber < 1 || backNumber > BackCount)
        return {};
    return names[static_cast<std::size_t>(backNumber - 1)];
}

namespace {

std::string backWords(int backNumber)
{
    return std::to_string(backNumber) + ", " + backPictureName(backNumber);
}

} // namespace

std::string backPreviewName(const ChooserWindow& chooser, int backNumber)
{
    const bool current = chooser.Label1.text == backPicturePath(backNumber);
    return "Рубашка " + backWords(backNumber) + (current ? ", выбрана" : "");
}

std::string backChosenWords(int backNumber) { return "Выбрана рубашка " + backWords(backNumber) + "."; }

std::string backPreviewPlace(int backNumber)
{
    return placeText((backNumber - 1) / 3 + 1, (backNumber - 1) % 3 + 1);
}

} // namespace lumora
