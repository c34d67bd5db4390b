// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Card-back chooser: six previews; a double-click makes one the current card back.
#pragma once

#include "board/controls.h"

#include <array>
#include <string>

namespace lumora {

class Lumora;

inline constexpr int BackCount = 6;

// The file of card back n (1..6): "pictures\1\<n>.jpg".
std::string backPicturePath(int backNumber);

struct ChooserWindow {
    ChooserWindow();
    std::array<Image, BackCount> previews; // Image1 .. Image6, two rows of three
    Label Label1;                          // hidden; its text is the current card back
    std::string ChosenBackPath;            // the back of the last double-click, loaded or not

    // Preview n (1..6), Image<n>.
    Image& preview(int backNumber) { return previews[static_cast<std::size_t>(backNumber - 1)]; }
    const Image& preview(int backNumber) const
    {
        return previews[static_cast<std::size_t>(backNumber - 1)];
    }
};

namespace form6 {
void FormCreate(Lumora& app); // sets the default card back, back 1
void FormShow(Lumora& app);   // reloads the six previews, on every showing

// The double-clicks of the six previews. Image2Click is, despite its name, the double-click of
// Image2; no preview reacts to a single click.
void Image1DblClick(Lumora& app);
void Image2Click(Lumora& app);
void Image3DblClick(Lumora& app);
void Image4DblClick(Lumora& app);
void Image5DblClick(Lumora& app);
void Image6DblClick(Lumora& app);

// Runs the double-click handler of preview n (1..6), and tells a player who cannot see the
// screen the back it made current; any other n does nothing.
void previewDoubleClick(Lumora& app, int backNumber);
} // namespace form6

} // namespace lumora
