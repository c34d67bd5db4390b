// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of every window, the same on every desktop: the colours, widget style and font that
// Qt gives on a desktop without a style of its own, so that a dark desktop style (GNOME's
// Adwaita-dark, KDE's Breeze Dark, qt6ct) changes nothing of what the player reads. The windows'
// own colours (board/colours.h) are set over it.
#pragma once

#include <QPalette>

namespace lumora::ui {

// Before the application object is made: Qt takes no colours, fonts or style sheets from the
// desktop's platform theme.
void keepDesktopStyleAway();

// Once the application object exists, before any window is made: Fusion, plainPalette(), and
// the plain desktop's font for the menus, boxes and dialogs (the game's own texts have fixed
// pixel sizes).
void usePlainLook();

// The colours of Qt's Fusion style on a light desktop, every role of every group given from
// fixed values: a role left out would be filled in from the desktop's palette.
QPalette plainPalette();

} // namespace lumora::ui
