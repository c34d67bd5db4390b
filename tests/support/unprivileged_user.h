// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The unprivileged user `nobody`, whom a test becomes where root would not do: file modes bind
// a player but not root, and some programs (a Wayland compositor) refuse to run as root.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace lumora::testing {

// Looked up before a fork: a lookup in the forked child of a process with threads may hang.
struct Nobody {
    uid_t uid;
    gid_t gid;
};
// Throws when there is none.
Nobody nobody();

// Drops a root process (a forked child) to `user`, with no supplementary groups left; false
// when a step failed.
bool becomeNobody(const Nobody& user);

// Gives `user` a folder and everything in it; `lchown` leaves the targets of links alone. Throws
// when it cannot.
void handOver(const std::filesystem::path& folder, const Nobody& user);

} // namespace lumora::testing
