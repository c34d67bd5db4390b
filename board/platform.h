// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seam between the logic and the desktop: everything the logic needs from outside.
// ui/ implements it with Qt; the tests implement it with a scripted fake.
#pragma once

#include "board/controls.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lumora {

// The six windows, numbered as they are created at start-up.
enum class FormId { Form1 = 1, Form2, Form3, Form4, Form5, Form6 };

class Platform {
public:
    virtual ~Platform() = default;

    // Shows the window and blocks until it has been closed; the window's show event runs when it
    // appears and its close event when the player closes it. Other windows take no input
    // meanwhile, but the flip-back timer keeps ticking. Modal windows nest.
    virtual void showModal(FormId form) = 0;

    // Shows the window without blocking and brings it to the front; returns at once. A window
    // already shown only comes to the front (its show event does not run again).
    virtual void showModeless(FormId form) = 0;

    // Closes the window as its close box would: its close event runs, then it hides.
    virtual void close(FormId form) = 0;

    // Hides the window without running its close event.
    virtual void hide(FormId form) = 0;

    virtual bool isShowing(FormId form) const = 0;

    // The error box: error icon, titled "Lumora", the text exactly as given. Blocks until closed.
    virtual void showError(const std::string& text) = 0;

    // Runs the colour dialog modally with a preselected colour and sixteen custom colours. On OK
    // returns the chosen colour and leaves in customColours what the player left there; on any
    // other outcome returns nothing and leaves customColours untouched.
    virtual std::optional<Colour> chooseColour(Colour preselected,
                                               std::array<Colour, 16>& customColours) = 0;

    // Hands a URI (a "mailto:" link) to the desktop. False when the desktop has no program to
    // hand it to; true once one was started, whatever it then does.
    virtual bool openUrl(const std::string& url) = 0;

    // The time of day in coordinated universal time, in milliseconds since midnight.
    virtual std::uint32_t utcMillisecondsOfDay() const = 0;
};

} // namespace lumora
