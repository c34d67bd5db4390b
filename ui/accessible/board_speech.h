// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board heard: after every event, what it changed (a deal, a card turned with its picture,
// the verdict and the score or moves it brought, the end of a deal or a game) is said as one
// line; a key that changes nothing (Space on a card turned up or found, an arrow at the edge, an
// arrow over an empty board) says so and where the frame is, instead of silence.
#pragma once

#include "ui/accessible/announcer.h"
#include "ui/accessible/board_news.h"

#include <QObject>

#include <functional>
#include <optional>

namespace lumora::ui {

class BoardWidget;

class BoardSpeech final : public QObject {
public:
    // `owner` is the board's interface; `findModel` gives the model the board draws, or nothing.
    BoardSpeech(BoardWidget& board, QAccessibleInterface& owner,
                std::function<const MainWindow*()> findModel);

private:
    void say(const QString& line);

    BoardWidget& board_;
    std::function<const MainWindow*()> findModel_;
    Announcer announcer_;
    std::optional<BoardView> known_;  // what the board showed after the last event
    std::optional<int> clicked_;      // the card set clicked by the event under way
};

} // namespace lumora::ui
