// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a Wayland desktop needs of the game beyond what Qt does there by itself. A program on
// Wayland cannot raise or focus its own windows: it asks the compositor, which decides.
#pragma once

class QWidget;

namespace lumora::ui {

// Whether Qt runs on its Wayland platform.
bool onWayland();

// On Wayland: the modal window that blocks the main window comes back on top when the main window
// takes the keyboard, and no focus change inside the program asks the compositor for attention.
// Does nothing elsewhere.
void fitWaylandDesktop(QWidget& mainWindow);

} // namespace lumora::ui
