// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Becoming the user nobody.
#include "support/unprivileged_user.h"

#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace lumora::testing {

// Finds the ids of nobody once and hands them on as plain values to the other two functions.
// Within one process handOver must precede becomeNobody, since giving files away takes root.
Nobody nobody()
{
    const passwd* user = ::getpwnam("nobody");
    if (user == nullptr)
        throw std::runtime_error("no user nobody to play as");
    return {user->pw_uid, user->pw_gid};
}

bool becomeNobody(const Nobody& user)
{
    // The user id goes last: without root, setgroups and setgid would be refused.
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0 &&
           ::geteuid() == user.uid;
}

void handOver(const std::filesystem::path& folder, const Nobody& user)
{
    const auto give = [&](const std::filesystem::path& path) {
        if (::lchown(path.c_str(), user.uid, user.gid) != 0)
            throw std::runtime_error("cannot hand " + path.string() + " over");
    };
    // The iterator does not yield the starting folder itself.
    give(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        give(entry.path());
}

} // namespace lumora::testing
