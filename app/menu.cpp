// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's own events: its creation, its closing and the menu commands that only open
// windows or end the program.
#include "app/menu.h"

#include "app/lumora.h"
#include "records/record_check.h"

namespace lumora::form1 {

void FormCreate(Lumora& app)
{
    app.form1.game.MovesAllowed = 18;
    app.form1.Label6.text = "Тип игры: легкая";
}

void FormClose(Lumora& app)
{
    // A game not lost is judged before the program ends; the program ends even when this
    // fails.
    checkRecordOfGameNotLost(app);
}

void N14Click(Lumora& app) { app.platform.showModal(FormId::Form6); }
void N12Click(Lumora& app) { app.platform.showModal(FormId::Form4); }
void BitBtn1Click(Lumora& app) { app.platform.showModal(FormId::Form2); }
void BitBtn4Click(Lumora& app) { app.platform.showModeless(FormId::Form3); }
void N11Click(Lumora& app) { app.platform.close(FormId::Form1); }

} // namespace lumora::form1
