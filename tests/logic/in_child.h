// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Running a piece of a test in a child process: one that may hang, or one that must run as a
// player whom file modes bind (the tests may run as root, who ignores them).
#pragma once

#include "support/play_folder.h"

#include <sys/types.h>

#include <functional>
#include <string>

namespace lumora::testing {

// Runs `subject` in a forked child and returns what it returned. A child that crashes, or that
// is still running after `boundSeconds` (a hang), comes back as a text saying so.
std::string runInChild(const std::function<std::string()>& subject, unsigned boundSeconds = 20);

// The same, as an unprivileged player: when the tests run as root, the user `nobody`, to whom
// the play folder and everything in it is handed first; otherwise the tests' own user.
std::string runAsPlayer(const PlayFolder& folder, const std::function<std::string()>& subject);

// The unprivileged user `nobody`; throws when there is none. Looked up before a fork: a lookup
// in the forked child of a process with threads may hang.
struct Nobody {
    uid_t uid;
    gid_t gid;
};
Nobody nobody();

// Drops a root process (a forked child) to `user`, with no supplementary groups left; false
// when a step failed.
bool becomeNobody(const Nobody& user);

} // namespace lumora::testing
