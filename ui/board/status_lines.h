// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's status lines, Label1..Label6, and the one table of the styles they are drawn in.
#pragma once

#include "board/main_window.h"
#include "ui/board/drawing.h"

namespace lumora::ui {

inline constexpr int StatusLineCount = 6;

// Label<number> of the main window, number 1..6.
const Label& statusLine(const MainWindow& model, int number);

// The font, colour and background of Label<number>, number 1..6: the verdict, score, moves-left
// and game-type lines in navy "Arial Black"; the two banner lines bold on the active caption's
// colour.
LabelStyle statusLineStyle(int number);

} // namespace lumora::ui
