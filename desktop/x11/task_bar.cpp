// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window manager's states of a window, written before it maps it.
#include "desktop/x11/task_bar.h"

#include "desktop/x11/connection.h"

#include <QWidget>

namespace lumora::desktop::x11 {

void leaveOutOfTaskBar(QWidget& window)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t states[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    // An unmapped window's states are its own to set (a window manager reads them when it maps
    // the window); Qt adds its own to these when it maps it.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        2, states);
    xcb_flush(c);
}

} // namespace lumora::desktop::x11
