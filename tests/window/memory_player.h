// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player with a perfect memory: turns cards with real clicks (or as told), remembers every
// picture it has seen by its pixels, and keeps the score the way the rules count it, so a test
// can compare.
#pragma once

#include "running_game.h"

#include <array>
#include <functional>
#include <optional>
#include <set>

namespace lumora::window {

class MemoryPlayer {
public:
    // `turnCard` turns the card at a slot, by default a click on it; `continueGame` asks for the
    // next deal after a won one, by default a click on "Продолжить".
    MemoryPlayer(RunningGame& game, int movesAllowed, std::function<void(int slot)> turnCard = {},
                 std::function<void()> continueGame = {});

    // After a new game (New game or a level) has been asked for: waits for its first deal, whose
    // score starts from 0.
    void expectNewGame();
    // After Continue: waits for the next deal, whose score runs on from the last.
    void expectContinuedDeal();

    // Finds every pair of the deal; ends when the deal is won.
    void winDeal();
    // Plays well until the score is above `target`, then turns wrong pairs until the game is
    // lost. False when the game was lost without the score getting there: the moves ran out
    // first, or only two pairs were left. A deal won by chance pairs is continued.
    bool loseWithScoreAbove(int target);

    // A turn meant to be wrong, and surely wrong when a card of the deal is known: with none
    // known yet, its second card may be the first one's twin by chance.
    void turnWrongPair();

    int score() const { return score_; }
    int movesUsed() const { return movesUsed_; }
    int pairsFound() const { return static_cast<int>(matched_.size()) / 2; }
    bool won() const { return matched_.size() == BoardSlots; }
    bool lost() const { return movesUsed_ == movesAllowed_; }

private:
    // Waits for sixteen backs and forgets the last deal.
    void expectDeal();
    // Turns a card that opens a turn and remembers its picture.
    void turnFirst(int slot);
    // Turns the second card of a turn; true when it made a pair.
    bool turnSecond(int first, int second);
    std::optional<int> knownTwinOf(int slot) const;
    std::optional<int> nextUnseen(int notThis = -1) const;
    void waitForBacks(int a, int b);
    // One turn of good play: a known pair, or an unseen card and its twin if known.
    void playOneTurn();

    RunningGame& game_;
    int movesAllowed_;
    std::function<void(int slot)> turnCard_;
    std::function<void()> continueGame_;
    std::optional<ScreenArea> back_;
    std::array<std::optional<ScreenArea>, BoardSlots> seen_;
    std::set<int> matched_;
    int score_ = 0;
    int streak_ = 0;
    int movesUsed_ = 0;
};

} // namespace lumora::window
