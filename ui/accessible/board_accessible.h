// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board for screen readers: one accessible child per card a player sees and per status line
// that shows text, named in Russian from the model; what an event changes is said after it. The
// card under the keyboard cursor has the focus.
#pragma once

#include "board/main_window.h"
#include "ui/accessible/board_speech.h"
#include "ui/accessible/focus_announcer.h"

#include <QAccessibleWidget>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lumora::ui {

class BoardPart;
class BoardWidget;

class BoardAccessible final : public QAccessibleWidget {
public:
    // `findModel` gives the model the board draws, or nothing while there is none to describe.
    BoardAccessible(BoardWidget* board, std::function<const MainWindow*()> findModel);
    ~BoardAccessible() override;

    // The description follows the board: how to play it, or how to deal when it has no cards.
    QString text(QAccessible::Text which) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The card under the keyboard cursor while the board has the focus.
    QAccessibleInterface* focusChild() const override;
    bool hasFocusOn(const BoardPart* card) const;

    const MainWindow* model() const { return findModel_(); }
    // A rectangle of the board in screen coordinates.
    QRect onScreen(const QRect& onBoard) const;

    // Tells the screen reader which parts came, went or changed their names since last time,
    // and which card has the focus.
    void announceChanges();

private:
    // The parts a player sees now, in reading order: the outcome banner, the cards row by row,
    // then the side panel's lines from top to bottom.
    std::vector<BoardPart*> shownParts() const;

    BoardWidget* board_;
    std::function<const MainWindow*()> findModel_;
    std::array<BoardPart*, CardCount> cards_{};  // card set 1..16
    std::array<BoardPart*, 6> statusLines_{};    // Label1..Label6
    std::vector<QAccessible::Id> partIds_;       // the parts belong to Qt's accessibility cache
    std::vector<std::pair<BoardPart*, QString>> announced_;
    std::unique_ptr<BoardSpeech> speech_;
    std::unique_ptr<FocusAnnouncer> focus_;
    std::unique_ptr<QObject> menuWatch_;
    bool menuOpened_ = false; // a menu opened over the board, and no key on it since
};

} // namespace lumora::ui
