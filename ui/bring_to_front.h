// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game brought to the front for a copy started later in its play folder.
#pragma once

#include "app/handover.h"

namespace lumora::ui {

class QtPlatform;

// The main window comes to the front, restored if it was minimised, with the window that blocks
// it, if any, above it and holding the keyboard. Until start-up has shown the main window, a box
// that start-up opened is all there is to raise. What the later copy's launcher gave it is used
// as a program started by that launcher would use it, and its launch is completed.
void bringToFront(QtPlatform& platform, const Handover& handover);

} // namespace lumora::ui
