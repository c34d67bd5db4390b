// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The flip-back: 400 ms after a wrong pair every turned-up card goes face down again.
#include "game/commands.h"

#include "app/lumora.h"

namespace lumora::form1 {

void Timer1Timer(Lumora& app)
{
    MainWindow& form1 = app.form1;
    for (Image& face : form1.faces)
        face.visible = false;
    // Matched cards get their backs back too; their matched images above keep covering them.
    for (Image& back : form1.backs)
        back.visible = true;
    form1.Timer1.enabled = false;
}

} // namespace lumora::form1
