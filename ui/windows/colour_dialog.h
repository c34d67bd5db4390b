// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field-colour dialog in Qt.
#pragma once

#include "board/controls.h"

#include <array>
#include <optional>

class QWidget;

namespace lumora::ui {

// Runs the colour dialog modally over `owner`; see Platform::chooseColour.
std::optional<Colour> runColourDialog(Colour preselected, std::array<Colour, 16>& customColours,
                                      QWidget* owner = nullptr);

} // namespace lumora::ui
