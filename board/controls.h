// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain control model: what the logic reads and writes instead of real windows.
#pragma once

#include "board/picture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lumora {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// A picture box: at most one picture, drawn at its natural size from the top-left corner and
// clipped to the image. Images never change size.
struct Image {
    int left = 0;
    int top = 0;
    int width = 64;
    int height = 64;
    bool visible = false;
    std::unique_ptr<Picture> picture; // empty until the first successful load

    bool contains(int x, int y) const
    {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

// A static text, auto-sized to its text by whatever draws it. Texts are UTF-8.
struct Label {
    int left = 0;
    int top = 0;
    bool visible = true;
    std::string text;
    friend bool operator==(const Label&, const Label&) = default;
};

struct Button {
    bool enabled = true;
};

// The flip-back timer: ticks every interval while enabled. The Qt layer owns the real timer and
// calls the tick handler; enabling an enabled timer does not restart it.
struct Timer {
    int interval = 500;
    bool enabled = false;
};

} // namespace lumora
