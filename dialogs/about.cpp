// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window's texts and its mail link.
#include "dialogs/about.h"

#include "app/lumora.h"

namespace lumora {

// Builds the About window's labels, its spoken lines and its mail link from one address, so what
// is shown, read aloud and opened cannot differ.
std::string contactAddress() { return LUMORA_CONTACT_ADDRESS; }

AboutWindow::AboutWindow()
    : Label4{16, 0, true, "Lumora версия 1.0"},
      Label1{8, 40, true, "Автор: Команда Lumora"},
      Label3{39, 72, true, "e-mail: " + contactAddress()},
      Label2{8, 104, true, "Написано на C++ и Qt 6 в 2026 году"}
{
}

std::string contactWords() { return "e-mail " + contactAddress(); }

std::string contactHintWords() { return "Enter открывает письмо в почтовой программе"; }

std::string mailNotOpenedWords()
{
    return "Почтовая программа не открылась. Адрес для писем " + contactAddress() + ".";
}

namespace form2 {

void Label3Click(Lumora& app)
{
    // Only a false return leads to the message, which carries the address itself, so the player
    // can still write without a mail program.
    if (!app.platform.openUrl("mailto:" + contactAddress()))
        app.tell(FormId::Form2, mailNotOpenedWords());
}

} // namespace form2
} // namespace lumora
