// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A launch with startup notification, as a desktop's launcher makes it.
#include "launch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

namespace lumora::window {

namespace {

std::atomic<int> launches{0};

} // namespace

Launch::Launch(const XServer& x)
{
    display_ = XOpenDisplay(x.name().c_str());
    if (!display_)
        throw std::runtime_error("cannot connect to " + x.name());
    const ::Window root = DefaultRootWindow(display_);
    // Messages of the protocol go to the root window to whoever listens for its property changes.
    XSelectInput(display_, root, PropertyChangeMask);
    window_ = XCreateSimpleWindow(display_, root, -100, -100, 1, 1, 0, 0, 0);
    // The server's time now: the time stamp of a change to a property of the launcher's window.
    XSelectInput(display_, window_, PropertyChangeMask);
    XChangeProperty(display_, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>("launcher"), 8);
    XEvent changed{};
    XWindowEvent(display_, window_, PropertyChangeMask, &changed);
    id_ = "lumora-test-" + std::to_string(++launches) + "_TIME" +
          std::to_string(changed.xproperty.time);
    send("new: ID=" + id_ + " NAME=Lumora BIN=lumora SCREEN=" +
         std::to_string(DefaultScreen(display_)));
}

Launch::~Launch()
{
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

void Launch::send(const std::string& message)
{
    const ::Window root = DefaultRootWindow(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.format = 8;
    const std::size_t length = message.size() + 1; // the zero byte ends it
    const Atom first = XInternAtom(display_, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display_, "_NET_STARTUP_INFO", False);
    for (std::size_t sent = 0; sent < length; sent += 20) {
        event.xclient.message_type = sent == 0 ? first : more;
        std::memset(event.xclient.data.b, 0, sizeof event.xclient.data.b);
        std::memcpy(event.xclient.data.b, message.c_str() + sent,
                    std::min<std::size_t>(20, length - sent));
        XSendEvent(display_, root, False, PropertyChangeMask, &event);
    }
    XSync(display_, False);
}

bool Launch::completed()
{
    const Atom begin = XInternAtom(display_, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display_, "_NET_STARTUP_INFO", False);
    XEvent event{};
    while (XCheckTypedEvent(display_, ClientMessage, &event)) {
        const auto& piece = event.xclient;
        if (piece.message_type != begin && piece.message_type != more)
            continue;
        std::string& partial = partial_[piece.window];
        if (piece.message_type == begin)
            partial.clear();
        const std::size_t length = strnlen(piece.data.b, sizeof piece.data.b);
        partial.append(piece.data.b, length);
        if (length < sizeof piece.data.b) { // its zero byte: the message is whole
            heard_.push_back(partial);
            partial_.erase(piece.window);
        }
    }
    const std::string removal = "remove: ID=" + id_;
    return std::any_of(heard_.begin(), heard_.end(), [&](const std::string& message) {
        return message == removal || message.rfind(removal + " ", 0) == 0;
    });
}

} // namespace lumora::window
