// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's client area: board cells, side panel, card images and status lines, drawn
// from the model in their layer order; a click goes to the topmost image, and only a back image
// takes it. It is a keyboard control too: a cursor marks a slot, and Space or Enter clicks there.
#pragma once

#include "board/main_window.h"
#include "ui/board/grid_cursor.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

namespace lumora::ui {

class BoardWidget final : public QWidget {
    Q_OBJECT
public:
    BoardWidget(const MainWindow& model, QWidget* parent);

    // Repaints when what the board shows has changed since it was last drawn: most events, a
    // mouse movement above all, change nothing on screen.
    void syncFromModel();

    // The model the board draws.
    const MainWindow& model() const { return model_; }

    // The slot (0..15) the keyboard cursor marks; it starts at the top left and stays across deals.
    int cursorSlot() const { return cursor_.place(); }
    // Whether the cursor's focus frame is drawn: only while the board has the focus and the keys,
    // not the mouse, are in use.
    bool showsCursor() const;

signals:
    // The back image of card set 1..16 was clicked, or its slot took Space or Enter.
    void clicked(int card);
    // The pointer moved over the board: the window's own mouse movement.
    void pointerMoved();
    // The cursor moved to another slot.
    void cursorMoved();
    // A line for screen readers (UTF-8): what a key that changes nothing says instead of
    // silence (an arrow at the edge or over an empty board, Space on a card that takes no click).
    void announcement(const std::string& line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What a click on `image` does: only a back image has a click handler. False when it does
    // nothing.
    bool click(std::optional<CardImage> image);

    // What a paint draws from the model, to tell whether another paint would draw the same.
    struct Drawn {
        struct Picture {
            bool visible;
            int left, top;
            // A new load makes a new picture; no handler loads one image twice in an event.
            const lumora::Picture* picture;
            // A loaded picture's pixels are made at its first drawing, after the load.
            std::size_t drawablePixels;
            bool operator==(const Picture&) const = default;
        };
        std::array<Picture, std::size_t{3} * CardCount> images;
        std::array<Label, 6> labels;
        Colour field;
        bool operator==(const Drawn&) const = default;
    };
    static Drawn drawnFrom(const MainWindow& model);

    const MainWindow& model_;
    std::optional<Drawn> drawn_;
    std::optional<CardImage> pressed_;
    GridCursor cursor_{4, 4};
    QImage field_; // the board cells and side panel over the field colour
    Colour fieldColour_;
};

} // namespace lumora::ui
