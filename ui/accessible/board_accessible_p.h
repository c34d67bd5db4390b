// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. The board for screen readers: one accessible child per card
// a player sees, named in Russian from the model the board draws. The card under the keyboard
// cursor has the focus; the side panel's facts are the main window's status bar.
#pragma once

#include "board/main_window.h"
#include "ui/accessible/drawn_part_focus_p.h"
#include "ui/accessible/drawn_part_p.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace lumora::ui {
class BoardWidget;
}

namespace lumora::ui::accessible {

class BoardPart;

class BoardAccessible final : public DrawnPartsWidget {
public:
    explicit BoardAccessible(BoardWidget* board);
    ~BoardAccessible() override;

    // The description follows the board: how to play it, or what the next key does when it has
    // no cards.
    QString text(QAccessible::Text which) const override;
    // The card under the keyboard cursor while the board has the focus.
    QAccessibleInterface* focusChild() const override;
    bool hasFocusOn(const BoardPart* card) const;

    const MainWindow& model() const;
    // A rectangle of the board in screen coordinates.
    QRect onScreen(const QRect& onBoard) const;

    // Tells the screen reader which parts came, went or changed their names since last time,
    // and which card has the focus.
    void tellChanges();

protected:
    // The cards a player sees now, row by row.
    std::vector<QAccessibleInterface*> shownParts() const override;

private:
    BoardWidget* board_;
    std::array<BoardPart*, CardCount> cards_{}; // card set 1..16
    std::vector<QAccessible::Id> partIds_;      // the parts belong to Qt's accessibility cache
    std::vector<std::pair<QAccessibleInterface*, QString>> told_;
    std::unique_ptr<DrawnPartFocus> focus_;
    std::unique_ptr<QObject> menuWatch_;
    bool menuOpened_ = false; // a menu opened over the board, and no key on it since
};

} // namespace lumora::ui::accessible
