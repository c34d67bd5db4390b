// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing the plain controls with QPainter: pictures at natural size, auto-sized labels.
#pragma once

#include "board/controls.h"

#include <QColor>
#include <QFont>

#include <optional>

class QPainter;
class QRect;

namespace lumora::ui {

QColor toQColor(Colour colour);

// Draws the image's picture from its top-left corner, clipped to the image.
void drawImage(QPainter& painter, const Image& image);

struct LabelStyle {
    QFont font;
    QColor textColour;
    std::optional<QColor> background; // nothing: the window shows through
};

// Draws a visible label sized to its text.
void drawLabel(QPainter& painter, const Label& label, const LabelStyle& style);

// The keyboard focus frame around a rectangle, in the four pixels outside it: black, white,
// white, black from the inside out, so that it shows on any picture and any field colour.
void drawFocusFrame(QPainter& painter, const QRect& around);

// A font by its character height in pixels. "Arial", "MS Sans Serif" and "Arial Black" are
// stood in for by Liberation Sans (metric-compatible, with Cyrillic letters).
QFont pixelFont(int pixelHeight, QFont::Weight weight = QFont::Normal, bool underline = false);

} // namespace lumora::ui
