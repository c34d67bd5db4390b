// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field colour: the colour dialog's remembered state and the menu command that runs it.
#pragma once

#include "board/colours.h"

#include <array>

namespace lumora {

class Lumora;

// What the colour dialog remembers for the run: the colour it preselects and its custom colours.
struct ColourDialogState {
    Colour color{0, 255, 64}; // 4259584: red 0, green 255, blue 64
    std::array<Colour, 16> customColors = [] {
        std::array<Colour, 16> white{};
        white.fill(colours::white);
        return white;
    }();
};

namespace form1 {
void N15Click(Lumora& app); // "Выбор цвета поля"
} // namespace form1

} // namespace lumora
