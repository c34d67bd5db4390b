// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Running a piece of a test in a child process: one that may hang, or one that must run as a
// player whom file modes bind (the tests may run as root, who ignores them).
#pragma once

#include "support/play_folder.h"
#include "support/unprivileged_user.h"

#include <functional>
#include <string>

namespace lumora::testing {

// Runs `subject` in a forked child and returns what it returned. A child that crashes, or that
// is still running after `boundSeconds` (a hang), comes back as a text saying so.
std::string runInChild(const std::function<std::string()>& subject, unsigned boundSeconds = 20);

// The same, as an unprivileged player: when the tests run as root, the user `nobody`, to whom
// the play folder and everything in it is handed first; otherwise the tests' own user.
std::string runAsPlayer(const PlayFolder& folder, const std::function<std::string()>& subject);

} // namespace lumora::testing
