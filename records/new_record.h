// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The New-record window: asks for the player's name and inserts the new row.
#pragma once

#include <string>

namespace lumora {

class Lumora;
struct MainWindow;

struct NewRecordWindow {
    std::string Edit1 = "Инкогнито"; // never reset: offers the name typed last (UTF-8)
};

// What a screen reader says of the New-record window when it opens, before the name box: the
// score and the place it earned (the main window's Label7 and Label8), which the window does not
// show.
std::string newRecordWords(const MainWindow& main);

namespace form5 {
// OK: closes the window, which enters the record.
void Button1Click(Lumora& app);
// Every way the window closes: inserts the name in the box and the main window's score (Label7)
// at its rank (Label8), hides the window, then shows the Records window modally and returns once
// the player has closed that (which saves the table).
void FormClose(Lumora& app);
} // namespace form5

} // namespace lumora
