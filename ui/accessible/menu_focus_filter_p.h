// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. While a menu is open the keys are the menu's: the
// platform's focus event for a window's own widget then (one comes when the keys move from one
// menu of the bar to the next) would take a screen reader from the menu's item to the widget,
// which would be heard in its place. And as the last menu closes, the focus comes back to the
// window for a moment before a command chosen there opens another window: the board said then
// would be heard before the window that opened.
#pragma once

namespace lumora::ui::accessible {

// Holds the first kind of focus event back from screen readers, and those of the moment after a
// menu closes until the focus has settled, when the last of them passes if its window still has
// the keys; every other event passes. Once is enough.
void holdBackFocusEventsUnderMenus();

} // namespace lumora::ui::accessible
