// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field colour: runs the colour dialog and applies its result.
#include "dialogs/field_colour.h"

#include "app/lumora.h"

namespace lumora::form1 {

void N15Click(Lumora& app)
{
    ColourDialogState& dialog = app.colorDialog1;
    // The dialog works on a copy, so that a cancelled run keeps nothing of what the player did.
    std::array<Colour, 16> customColours = dialog.customColors;
    const std::optional<Colour> chosen = app.platform.chooseColour(dialog.color, customColours);
    if (!chosen)
        return;
    dialog.color = *chosen;
    dialog.customColors = customColours;
    app.form1.color = *chosen;
}

} // namespace lumora::form1
