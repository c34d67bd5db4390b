// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's own events: its creation, its closing and the menu commands that only open
// windows or end the program.
#pragma once

namespace lumora {

class Lumora;

namespace form1 {
void FormCreate(Lumora& app);
void FormClose(Lumora& app);
void N14Click(Lumora& app);     // "Выбор рубашки": the chooser, modally
void N12Click(Lumora& app);     // "Справка": the Help window, modally
void BitBtn1Click(Lumora& app); // "О программе": the About window, modally
void BitBtn4Click(Lumora& app); // "Рекорды": the Records window, without blocking
void N11Click(Lumora& app);     // "Выход": closes the main window
} // namespace form1

} // namespace lumora
