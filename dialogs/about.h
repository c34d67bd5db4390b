// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: the program's name and version, a credit line, the contact line that opens
// a mail link, and a line on how and when the game was made.
#pragma once

#include "board/controls.h"

#include <string>

namespace lumora {

class Lumora;

// The author's e-mail address, a setting of the build.
std::string contactAddress();

// The tooltip of the contact line.
inline constexpr const char* ContactHint = "Пишите мне!!!";

// The four labels; their texts never change.
struct AboutWindow {
    AboutWindow();
    Label Label4; // "Lumora версия 1.0"
    Label Label1; // the credit line
    Label Label3; // "e-mail: " and the contact address; a click opens the mail link
    Label Label2; // with which tool and in which year the game was written
};

// The contact line as a screen reader says it, and what Enter on it does: "e-mail
// lumora.game@example.org", "Enter открывает письмо в почтовой программе".
std::string contactWords();
std::string contactHintWords();
// What a player who cannot see the screen is told when no mail program opened.
std::string mailNotOpenedWords();

namespace form2 {
// Hands "mailto:" and the contact address to the desktop's mail program. Nothing shows whether
// it opened; a screen reader is told when the desktop had no program to open it.
void Label3Click(Lumora& app);
} // namespace form2

} // namespace lumora
