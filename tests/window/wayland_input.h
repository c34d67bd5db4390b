// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Wayland client of the test's own that gives a compositor's seat what a player's hands give
// it: a pointer and a keyboard (a headless seat has neither), both kept for the whole test so no
// key is lost to a keyboard that has just appeared. It also asks for activation tokens, as a
// launcher does before it starts a program.
#pragma once

#include <cstdint>
#include <string>

struct wl_display;
struct wl_proxy;

namespace lumora::window {

class WaylandInput {
public:
    // Connects to the compositor at `socket` (a path) and adds the pointer and the keyboard;
    // throws when the compositor lacks the protocols for them. Pointer positions are in the
    // compositor's layout, one output of `width` × `height`.
    WaylandInput(const std::string& socket, int width, int height);
    ~WaylandInput();
    WaylandInput(const WaylandInput&) = delete;
    WaylandInput& operator=(const WaylandInput&) = delete;

    void moveTo(int x, int y);
    void click(int x, int y);
    // A key by its keysym name ("Return", "F10", "Down"), with a modifier key held
    // ("Alt_L", "Shift_L", "Control_L") or none.
    void key(const std::string& keysymName, const std::string& modifierName = {});
    // Characters, each on a key of its own; Latin-1 and Cyrillic.
    void type(const std::string& utf8);

    // A fresh activation token, as a launcher gets one for the program it starts.
    std::string activationToken();

private:
    void press(std::uint32_t key, bool down);
    void roundTrip();

    wl_display* display_ = nullptr;
    wl_proxy* seat_ = nullptr;
    wl_proxy* pointerManager_ = nullptr;
    wl_proxy* keyboardManager_ = nullptr;
    wl_proxy* activation_ = nullptr;
    wl_proxy* pointer_ = nullptr;
    wl_proxy* keyboard_ = nullptr;
    int width_;
    int height_;
};

} // namespace lumora::window
