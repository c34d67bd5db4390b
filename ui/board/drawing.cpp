// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing the plain controls with QPainter.
#include "ui/board/drawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace lumora::ui {

QColor toQColor(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

void drawImage(QPainter& painter, const Image& image)
{
    // An image with no picture loaded draws nothing.
    if (!image.picture)
        return;
    // The reference must stay valid until the drawImage call below, because the view only points
    // at its pixels.
    const Bitmap& bitmap = image.picture->drawable();
    // The smaller of the two sizes wins, so nothing is stretched: a picture 100 wide in an image
    // 71 wide shows its left 71 columns, and one 50 wide covers only 50.
    const int width = std::min(bitmap.width, image.width);
    const int height = std::min(bitmap.height, image.height);
    if (width <= 0 || height <= 0)
        return;
    // Wraps the pixels without copying them.
    const QImage view(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width,
                      bitmap.height, qsizetype{bitmap.width} * 4, QImage::Format_RGB32);
    // The source rectangle has the size that is drawn and starts at the picture's corner, so
    // clipping cuts the right and bottom edges only.
    painter.drawImage(QPoint(image.left, image.top), view, QRect(0, 0, width, height));
}

void drawLabel(QPainter& painter, const Label& label, const LabelStyle& style)
{
    if (!label.visible)
        return;
    const QString text = QString::fromStdString(label.text);
    const QFontMetrics metrics(style.font);
    // The box comes from the font and text alone; an empty text makes it zero wide, and then no
    // background shows either.
    const QRect extent(label.left, label.top,
                       metrics.horizontalAdvance(text), metrics.height());
    // The background goes first, or it would cover the text.
    if (style.background)
        painter.fillRect(extent, *style.background);
    painter.setFont(style.font);
    painter.setPen(style.textColour);
    painter.drawText(extent, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void drawFocusFrame(QPainter& painter, const QRect& around)
{
    const QColor bands[] = {Qt::black, Qt::white, Qt::white, Qt::black};
    int distance = 0;
    for (const QColor& colour : bands) {
        // Counted up before use, so the first band lies one pixel outside and the rectangle itself
        // stays uncovered.
        ++distance;
        // For a rectangle with left 10 and width 10, the first ring has left 9 and width 12, the
        // fourth left 6 and width 18.
        const QRect ring = around.adjusted(-distance, -distance, distance, distance);
        painter.fillRect(ring.left(), ring.top(), ring.width(), 1, colour);
        // QRect's bottom() and right() are the last row and column inside the ring, so these
        // one-pixel strips need no offset.
        painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, colour);
        painter.fillRect(ring.left(), ring.top(), 1, ring.height(), colour);
        painter.fillRect(ring.right(), ring.top(), 1, ring.height(), colour);
    }
}

QFont pixelFont(int pixelHeight, QFont::Weight weight, bool underline)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // A size in pixels, not points, keeps the text height independent of the screen's resolution
    // setting.
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    font.setUnderline(underline);
    // The hint guides Qt's choice of another family when the named one is not installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace lumora::ui
