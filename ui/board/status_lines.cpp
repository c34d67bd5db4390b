// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status lines and their styles.
#include "ui/board/status_lines.h"

#include "board/colours.h"

#include <array>
#include <optional>

namespace lumora::ui {

namespace {

// Holds plain values only; statusLineStyle makes the QFont and QColor from them at each call.
struct StatusLineLook {
    int pixelHeight;
    QFont::Weight weight;
    Colour text;
    std::optional<Colour> background; // nothing: the window shows through
};

// Label1..Label6.
const std::array<StatusLineLook, StatusLineCount> looks{{
    {19, QFont::Black, colours::navy, std::nullopt},
    {19, QFont::Black, colours::navy, std::nullopt},
    {15, QFont::Black, colours::navy, std::nullopt},
    {29, QFont::Bold, colours::windowText, colours::activeCaption},
    {27, QFont::Bold, colours::windowText, colours::activeCaption},
    {15, QFont::Black, colours::navy, std::nullopt},
}};

} // namespace

// The reference points into the model, so it is good only as long as the model is. The number must
// be within 1..6, since the array access does not check it.
const Label& statusLine(const MainWindow& model, int number)
{
    // The order here must match that of the looks table, as both are indexed by number - 1.
    const std::array<const Label*, StatusLineCount> lines{&model.Label1, &model.Label2, &model.Label3,
                                                          &model.Label4, &model.Label5, &model.Label6};
    return *lines[static_cast<std::size_t>(number - 1)];
}

LabelStyle statusLineStyle(int number)
{
    // Number 4, for example, reads entry 3: 29 pixels, bold, on the active caption's colour.
    const StatusLineLook& look = looks[static_cast<std::size_t>(number - 1)];
    // An empty background is passed on as empty, and drawLabel then skips its fill; it must not be
    // dereferenced.
    return {pixelFont(look.pixelHeight, look.weight), toQColor(look.text),
            look.background ? std::optional<QColor>(toQColor(*look.background)) : std::nullopt};
}

} // namespace lumora::ui
