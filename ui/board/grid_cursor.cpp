// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving a keyboard cursor on a grid.
#include "ui/board/grid_cursor.h"

#include <QKeyEvent>

namespace lumora::ui {

bool GridCursor::move(const QKeyEvent& key)
{
    // The keypad's arrows, Home and End move as the others do.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers == Qt::ControlModifier;
    const bool homeOrEnd = key.key() == Qt::Key_Home || key.key() == Qt::Key_End;
    if (modifiers != Qt::NoModifier && !(control && homeOrEnd))
        return false;
    int row = place_ / columns_;
    int column = place_ % columns_;
    switch (key.key()) {
    case Qt::Key_Left: column = column > 0 ? column - 1 : column; break;
    case Qt::Key_Right: column = column + 1 < columns_ ? column + 1 : column; break;
    case Qt::Key_Up: row = row > 0 ? row - 1 : row; break;
    case Qt::Key_Down: row = row + 1 < rows_ ? row + 1 : row; break;
    case Qt::Key_Home:
        column = 0;
        row = control ? 0 : row;
        break;
    case Qt::Key_End:
        column = columns_ - 1;
        row = control ? rows_ - 1 : row;
        break;
    default: return false;
    }
    place_ = row * columns_ + column;
    return true;
}

void GridCursor::step(bool forward)
{
    place_ = (place_ + (forward ? 1 : count() - 1)) % count();
}

} // namespace lumora::ui
