// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's client area, drawn from the model in its layer order.
#include "ui/board/board_widget.h"

#include "board/colours.h"
#include "game/board_words.h"
#include "ui/board/drawing.h"
#include "ui/board/status_lines.h"
#include "ui/keys/keyboard_use.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace lumora::ui {

namespace {

// Board cells: 81 x 81 at a pitch of 80; side panel: the whole of it and its lower part.
void drawFrames(QPainter& painter)
{
    const QPen frame(toQColor(colours::navy), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // A 3-pixel frame inside the bounds of a w x h rectangle: the pen's centre line runs 1 pixel in.
    const auto drawInside = [&](QRect bounds) {
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bounds.adjusted(1, 1, -2, -2));
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QRect cell(80 * column, 80 * row, 81, 81);
            painter.fillRect(cell, QBrush(toQColor(colours::blue), Qt::DiagCrossPattern));
        }
    }
    // The pen is drawn in mask mode: its colour is and-ed with what lies beneath.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            drawInside(QRect(80 * column, 80 * row, 81, 81));
    drawInside(QRect(320, 0, 177, 321));
    drawInside(QRect(320, 96, 177, 225));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace

BoardWidget::BoardWidget(const MainWindow& model, QWidget* parent)
    : QWidget(parent), model_(model)
{
    setGeometry(0, 0, ClientWidth, ClientHeight);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached by Tab only: a click never takes the focus from where the player left it.
    setFocusPolicy(Qt::TabFocus);
    repaintWhenInputChanges(*this);
}

bool BoardWidget::showsCursor() const { return showsFocusFrame(*this); }


BoardWidget::Drawn BoardWidget::drawnFrom(const MainWindow& model)
{
    Drawn drawn{};
    std::size_t next = 0;
    for (const auto* layer : {&model.faces, &model.backs, &model.matchedImages})
        for (const Image& image : *layer)
            drawn.images[next++] = {image.visible, image.left, image.top, image.picture.get(),
                                    image.picture ? image.picture->drawable().pixels.size() : 0};
    drawn.labels = {model.Label1, model.Label2, model.Label3, model.Label4, model.Label5, model.Label6};
    drawn.field = model.color;
    return drawn;
}

void BoardWidget::syncFromModel()
{
    if (!drawn_ || *drawn_ != drawnFrom(model()))
        update();
}

void BoardWidget::paintEvent(QPaintEvent* event)
{
    const MainWindow& model = this->model();
    // A paint of part of the board (a part uncovered, a button repainted above it) leaves the
    // rest showing what was drawn before: only a paint of the whole board says what it shows,
    // and a part drawn from a changed model leaves the screen a mixture to be drawn again.
    Drawn now = drawnFrom(model);
    if (QRegion(rect()).subtracted(event->region()).isEmpty())
        drawn_ = std::move(now);
    else if (drawn_ != now)
        drawn_.reset();
    // The field and its frames change only with the field colour: drawn once per colour.
    if (field_.isNull() || fieldColour_ != model.color) {
        field_ = QImage(ClientWidth, ClientHeight, QImage::Format_RGB32);
        fieldColour_ = model.color;
        QPainter fieldPainter(&field_);
        fieldPainter.fillRect(field_.rect(), toQColor(model.color));
        drawFrames(fieldPainter);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, field_);
    for (const Image& image : model.faces)
        if (image.visible)
            drawImage(painter, image);
    for (const Image& image : model.backs)
        if (image.visible)
            drawImage(painter, image);
    for (int line : {1, 2})
        drawLabel(painter, statusLine(model, line), statusLineStyle(line));
    for (const Image& image : model.matchedImages)
        if (image.visible)
            drawImage(painter, image);
    for (int line : {3, 4, 5, 6})
        drawLabel(painter, statusLine(model, line), statusLineStyle(line));
    // Label7 and Label8 carry numbers between windows and are never shown.
    if (showsCursor()) {
        const int slot = cursor_.place();
        drawFocusFrame(painter, QRect(slotLeft(slot), slotTop(slot), 64, 64));
    }
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit pointerMoved();
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = model().topmostImageAt(event->position().toPoint().x(),
                                          event->position().toPoint().y());
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const std::optional<CardImage> released = model().topmostImageAt(at.x(), at.y());
    const std::optional<CardImage> pressed = std::exchange(pressed_, std::nullopt);
    // A click is a press and a release on the same image.
    if (released == pressed)
        click(pressed);
}

bool BoardWidget::click(std::optional<CardImage> image)
{
    if (!image || image->layer != Layer::Back)
        return false;
    emit clicked(image->card);
    return true;
}

void BoardWidget::keyPressEvent(QKeyEvent* event)
{
    const int from = cursor_.place();
    if (cursor_.move(*event)) {
        update();
        const int slot = cursor_.place();
        // Over cards the card in the frame takes the focus and is heard; over none, this is.
        if (slot == from)
            emit announcement(edgeOfBoard(slot));
        else if (!model().seenLayer(model().cardAt(slot)))
            emit announcement(noCardAt(slot));
        if (slot != from)
            emit cursorMoved();
        return;
    }
    if (!isActivationKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key on the slot is a click at its middle: the topmost visible image there takes it.
    if (!click(model().topmostImageAt(slotLeft(from) + 32, slotTop(from) + 32)))
        emit announcement(nothingToTurn(model(), from));
}

} // namespace lumora::ui
