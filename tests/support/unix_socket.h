// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unix stream sockets at a path, as the tests' own processes take and reach them.
#pragma once

#include <string>

namespace lumora::testing {

// A socket listening at `path`, or -1 when it cannot.
int listenAt(const std::string& path);
// A socket connected to the one listening at `path`, or -1 when it cannot be reached.
int connectTo(const std::string& path);

} // namespace lumora::testing
