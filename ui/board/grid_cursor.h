// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A keyboard cursor on a grid of places, as on the board and among the card backs: which place
// it marks and how the arrow keys, Home and End move it.
#pragma once

class QKeyEvent;

namespace lumora::ui {

class GridCursor {
public:
    GridCursor(int rows, int columns) : rows_(rows), columns_(columns) {}

    // The place marked, row by row from 0.
    int place() const { return place_; }
    int count() const { return rows_ * columns_; }

    // Arrows move one place and stop at the edge; Home and End go to the row's first and last
    // place, Ctrl+Home and Ctrl+End to the grid's. False for any other key.
    bool move(const QKeyEvent& key);
    // One place on in reading order, or back, round from the last place to the first.
    void step(bool forward);

private:
    int rows_;
    int columns_;
    int place_ = 0;
};

} // namespace lumora::ui
