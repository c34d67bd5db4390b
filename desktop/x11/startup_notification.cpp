// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A launch answered by the running copy on X11, spoken to the X server on Qt's own connection.
#include "desktop/x11/startup_notification.h"

#include "desktop/x11/connection.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

namespace lumora::desktop::x11 {

namespace {

xcb_window_t firstRoot(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window)
{
    const Owned<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
    return reply ? reply->root : firstRoot(c);
}

// A value of the protocol's messages: quoted, with its quotes and backslashes escaped, when it
// holds a blank, a quote or a backslash.
std::string messageValue(const std::string& value)
{
    if (value.find_first_of(" \"\\") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

std::optional<std::uint32_t> launchTime(const std::string& startupId)
{
    const std::size_t mark = startupId.rfind("_TIME");
    if (mark == std::string::npos)
        return std::nullopt;
    const std::string digits = startupId.substr(mark + 5);
    if (digits.empty() || digits.size() > 10 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const unsigned long long time = std::strtoull(digits.c_str(), nullptr, 10);
    if (time == 0 || time > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(time);
}

bool activateForLaunch(QWidget& window, const std::string& startupId)
{
    xcb_connection_t* c = connection();
    const std::optional<std::uint32_t> time = launchTime(startupId);
    if (!c || !time)
        return false;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The window manager matches the id with the launch it saw begin, as for a new window.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_STARTUP_ID"),
                        atom(c, "UTF8_STRING"), 8, static_cast<std::uint32_t>(startupId.size()),
                        startupId.data());

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(c, "_NET_ACTIVE_WINDOW");
    // Asked as the player's own action, as a task bar asks it: the player launched the game just
    // now. Asked as a program's, a strict manager (KWin's focus-stealing prevention set to High)
    // only flags the game, whatever the time.
    request.data.data32[0] = 2;
    request.data.data32[1] = *time;
    request.data.data32[2] = 0; // none of ours active
    xcb_send_event(c, 0, rootOf(c, id),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    return true;
}

void completeLaunch(const std::string& startupId)
{
    xcb_connection_t* c = connection();
    if (!c || startupId.empty())
        return;
    // The message goes out in pieces of 20 bytes, its zero byte included, each naming a window
    // of the sender's own so that listeners can put the pieces together.
    const xcb_window_t root = firstRoot(c);
    const xcb_window_t sender = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, sender, root, -100, -100, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const std::string message = "remove: ID=" + messageValue(startupId);
    const std::size_t length = message.size() + 1;
    xcb_client_message_event_t piece{};
    piece.response_type = XCB_CLIENT_MESSAGE;
    piece.format = 8;
    piece.window = sender;
    const xcb_atom_t first = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    for (std::size_t sent = 0; sent < length; sent += sizeof piece.data.data8) {
        piece.type = sent == 0 ? first : more;
        std::memset(piece.data.data8, 0, sizeof piece.data.data8);
        std::memcpy(piece.data.data8, message.c_str() + sent,
                    std::min(sizeof piece.data.data8, length - sent));
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&piece));
    }
    xcb_destroy_window(c, sender);
    xcb_flush(c);
}

} // namespace lumora::desktop::x11
