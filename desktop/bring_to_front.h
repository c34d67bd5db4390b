// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game brought to the front for a copy started later in its play folder.
#pragma once

#include "desktop/handover.h"

class QWidget;

namespace lumora::desktop {

// The main window (nothing until start-up has shown it) comes to the front, restored if it was
// minimised, with the window that blocks it, if any, above it and holding the keyboard. Until
// start-up has shown the main window, a box that start-up opened is all there is to raise. What
// the later copy's launcher gave it is used as a program started by that launcher would use it,
// and its launch is completed.
void bringGameToFront(QWidget* mainWindow, const Handover& handover);

} // namespace lumora::desktop
