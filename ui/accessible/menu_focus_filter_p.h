// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. While a menu is open the keys are the menu's: the
// platform's focus event for a window's own widget then (one comes when the keys move from one
// menu of the bar to the next) would take a screen reader from the menu's item to the widget,
// which would be heard in its place.
#pragma once

namespace lumora::ui::accessible {

// Holds such focus events back from screen readers; every other event passes. Once is enough.
void holdBackFocusEventsUnderMenus();

} // namespace lumora::ui::accessible
