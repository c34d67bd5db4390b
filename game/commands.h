// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's game commands: New game, the levels, Continue, a click on a card, the flip-back.
#pragma once

namespace lumora {

class Lumora;

namespace form1 {
void Button1Click(Lumora& app); // "Новая игра" and the menu item "Новая"
void Button2Click(Lumora& app); // "Продолжить"
void N5Click(Lumora& app);      // "Легкая"
void N6Click(Lumora& app);      // "Средняя"
void N7Click(Lumora& app);      // "Сложная"
// Image17Click .. Image32Click: a click on the back image of card set 1..16.
void backImageClick(Lumora& app, int card);
void Timer1Timer(Lumora& app); // the flip-back
} // namespace form1

} // namespace lumora
