// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own connection to the X server, for what Qt does not say to it itself.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace lumora::desktop::x11 {

// Qt's connection; nothing when the program does not run on X11.
xcb_connection_t* connection();

// A reply of xcb's, freed with it.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The atom of that name, made if the server does not know it yet; XCB_ATOM_NONE on failure.
xcb_atom_t atom(xcb_connection_t* c, const char* name);

} // namespace lumora::desktop::x11
