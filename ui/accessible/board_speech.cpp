// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the board's events and keys say.
#include "ui/accessible/board_speech.h"

#include "ui/accessible/card_words.h"
#include "ui/board_widget.h"

#include <QAccessible>

namespace lumora::ui {

BoardSpeech::BoardSpeech(BoardWidget& board, QAccessibleInterface& owner,
                         std::function<const MainWindow*()> findModel)
    : board_(board), findModel_(std::move(findModel)), announcer_(owner)
{
    connect(&board, &BoardWidget::cardClicked, this, [this](int card) { clicked_ = card; });
    connect(&board, &BoardWidget::synced, this, [this] {
        const MainWindow* model = findModel_();
        if (!model)
            return;
        if (known_)
            say(newsSince(*known_, *model, clicked_));
        known_ = viewOf(*model);
        clicked_.reset();
    });
    connect(&board, &BoardWidget::cursorStopped, this,
            [this] { say(edgeOfBoard(board_.cursorSlot())); });
    connect(&board, &BoardWidget::cursorMoved, this, [this] {
        // Over cards the card in the frame takes the focus and is heard; over none, this is.
        const MainWindow* model = findModel_();
        const int slot = board_.cursorSlot();
        if (model && !seenLayer(*model, cardAtSlot(*model, slot)))
            say(noCardAt(slot));
    });
    connect(&board, &BoardWidget::activationIgnored, this, [this] {
        if (const MainWindow* model = findModel_())
            say(nothingToTurn(*model, board_.cursorSlot()));
    });
}

void BoardSpeech::say(const QString& line)
{
    if (!line.isEmpty() && QAccessible::isActive())
        announcer_.announce(line);
}

} // namespace lumora::ui
