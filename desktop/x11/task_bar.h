// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window of the program's that the desktop's task bar and pager leave out, on X11.
#pragma once

class QWidget;

namespace lumora::desktop::x11 {

// Asks the window manager to leave `window` out of the task bar and the pager
// (_NET_WM_STATE_SKIP_TASKBAR, _SKIP_PAGER), written on the window before it is mapped, which Qt
// keeps when it maps it; the window is made if it was not. For the next showing only: closing a
// window ends its X window. Nothing when the program does not run on X11.
void leaveOutOfTaskBar(QWidget& window);

} // namespace lumora::desktop::x11
