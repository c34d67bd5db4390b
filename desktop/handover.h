// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a copy started later in a play folder hands to the copy that plays there: what its
// launcher gave it so that the desktop brings the game to the front and ends the launch.
#pragma once

#include <string>
#include <string_view>

namespace lumora::desktop {

struct Handover {
    // X11 startup notification (DESKTOP_STARTUP_ID): the launch to complete, ending the busy
    // cursor; the time after "_TIME" in it is the moment of the player's action.
    std::string startupId;
    // Wayland's xdg-activation (XDG_ACTIVATION_TOKEN): the token that lets a window take the
    // focus.
    std::string activationToken;

    bool empty() const { return startupId.empty() && activationToken.empty(); }
    friend bool operator==(const Handover&, const Handover&) = default;
};

// What this process's launcher gave it, from its environment.
Handover launcherHandover();

// The handover as a later copy writes it: one line "NAME=value" for each value given, NAME being
// DESKTOP_STARTUP_ID or XDG_ACTIVATION_TOKEN. A value that would not stay one line (a line
// break or a zero byte in it) or that is longer than a launcher makes one is left out.
std::string encodeHandover(const Handover& handover);

// What the running copy makes of the bytes it received: the lines it knows, each ended by a line
// break; other lines, and a last line without its break, are ignored.
Handover decodeHandover(std::string_view message);

// Reads from a later copy's socket (non-blocking) what has arrived into `received`. Returns false
// while more may come, true once the message has ended: the copy closed its end, the socket
// failed, or the message outgrew any handover.
bool readHandover(int socket, std::string& received);

} // namespace lumora::desktop
