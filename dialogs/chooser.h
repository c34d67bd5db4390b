// The Card-back chooser: six previews; a double-click makes one the current card back.
#pragma once

#include "board/controls.h"

#include <array>
#include <string>

namespace lumora {

class Lumora;

inline constexpr int BackCount = 6;

struct ChooserWindow {
    ChooserWindow();
    std::array<Image, BackCount> previews; // Image1 .. Image6
    Label Label1;                          // hidden; its text is the current card back
    std::string ChosenBackPath;
};

namespace form6 {
void FormCreate(Lumora& app);
void FormShow(Lumora& app);
// The double-click of preview n (1..6): Image1DblClick, Image2Click, Image3DblClick .. Image6DblClick.
void previewDoubleClick(Lumora& app, int backNumber);
} // namespace form6

} // namespace lumora
