// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Running a piece of a test in a child process: one that may hang, one that must run as a
// player whom file modes bind (the tests may run as root, who ignores them), or one that mounts
// file systems of its own.
#pragma once

#include "support/play_folder.h"
#include "support/unprivileged_user.h"

#include <filesystem>
#include <functional>
#include <string>

namespace lumora::testing {

// Runs `subject` in a forked child and returns what it returned. A child that crashes, or that
// is still running after `boundSeconds` (a hang), comes back as a text saying so.
std::string runInChild(const std::function<std::string()>& subject, unsigned boundSeconds = 20);

// The same, as an unprivileged player: when the tests run as root, the user `nobody`, to whom
// the play folder and everything in it is handed first; otherwise the tests' own user.
std::string runAsPlayer(const PlayFolder& folder, const std::function<std::string()>& subject);

// What runWithOwnMounts gives where the machine makes no mount namespace (the tests do not run
// as root).
inline constexpr const char* NoMountNamespace = "<no mount namespace>";

// The same as runInChild, in a mount namespace of the child's own: the mounts it makes vanish
// with it, and outside it the files under them stay as they were.
std::string runWithOwnMounts(const std::function<std::string()>& subject, unsigned boundSeconds = 20);

// In such a child, mounts a fresh file system of a kind ("tmpfs", "ramfs") with its options
// ("size=64k") over a folder; false when it cannot.
bool mountOver(const std::filesystem::path& folder, const char* kind, const char* options = "");

} // namespace lumora::testing
