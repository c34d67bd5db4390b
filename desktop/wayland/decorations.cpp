// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The compositor's globals, read once from a short connection of the program's own.
#include "desktop/wayland/decorations.h"

#include "desktop/wayland/activation.h"

#include <QtGlobal>

#include <wayland-client.h>

#include <cstring>

namespace lumora::desktop::wayland {

namespace {

void global(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void globalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener listener{global, globalRemoved};

bool offersServerSideFrames()
{
    // The connection Qt made is the platform's own; this one lives for one round trip and
    // reaches the compositor that WAYLAND_DISPLAY names, as Qt's did. (A program handed a
    // connected socket instead, WAYLAND_SOCKET, has given it to Qt: if no other compositor
    // answers, the frames stay as Qt makes them.)
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return true; // nothing to ask: leave the frames as Qt makes them
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered || !answered;
}

} // namespace

bool framesAreTheProgramsOwn()
{
    // Qt draws no frame at all when told so; the player's choice stands.
    static const bool own = isSession() &&
                            !qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") &&
                            !offersServerSideFrames();
    return own;
}

} // namespace lumora::desktop::wayland
