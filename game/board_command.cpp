// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each board command's handler.
#include "game/board_command.h"

#include "game/commands.h"

namespace lumora {

// Picks the form1 handler by the command's kind; the handler changes `app` in place and nothing is
// returned, so BoardNarrator::lineFor learns the effect by comparing snapshots.
void runBoardCommand(Lumora& app, const BoardCommand& command)
{
    // Without a default label, compilers that check enum switches can report a new Kind lacking a
    // case.
    switch (command.kind) {
    case BoardCommand::Kind::NewGame: form1::Button1Click(app); break;
    case BoardCommand::Kind::EasyLevel: form1::N5Click(app); break;
    case BoardCommand::Kind::MediumLevel: form1::N6Click(app); break;
    case BoardCommand::Kind::HardLevel: form1::N7Click(app); break;
    case BoardCommand::Kind::Continue: form1::Button2Click(app); break;
    // The card number is passed on unchecked, so the caller must set 1..16; the default 0 is no
    // card set.
    case BoardCommand::Kind::CardClick: form1::backImageClick(app, command.card); break;
    case BoardCommand::Kind::FlipBack: form1::Timer1Timer(app); break;
    }
}

} // namespace lumora
