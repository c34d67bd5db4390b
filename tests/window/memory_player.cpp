// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing by perfect memory with real clicks.
#include "memory_player.h"

#include <stdexcept>
#include <utility>
#include <string>

namespace lumora::window {

namespace {
bool same(const ScreenArea& a, const ScreenArea& b) { return a == b; }
} // namespace

MemoryPlayer::MemoryPlayer(RunningGame& game, int movesAllowed, std::function<void(int slot)> turnCard,
                           std::function<void()> continueGame)
    : game_(game), movesAllowed_(movesAllowed), turnCard_(std::move(turnCard)),
      continueGame_(std::move(continueGame))
{
    if (!turnCard_)
        turnCard_ = [this](int slot) { game_.clickSlot(slot); };
    if (!continueGame_)
        continueGame_ = [this] { game_.clickContinue(); };
}

void MemoryPlayer::expectNewGame()
{
    expectDeal();
    score_ = 0;
}

void MemoryPlayer::expectContinuedDeal() { expectDeal(); }

void MemoryPlayer::expectDeal()
{
    const auto allBacks = [this] {
        const ScreenArea first = game_.slot(0);
        if (same(first, game_.emptySlot()))
            return false;
        for (int i = 1; i < BoardSlots; ++i)
            if (!same(game_.slot(i), first))
                return false;
        return true;
    };
    if (!waitUntil(allBacks))
        throw std::runtime_error("no deal of sixteen face-down cards appeared");
    back_ = game_.slot(0);
    seen_ = {};
    matched_.clear();
    streak_ = 0;
    movesUsed_ = 0;
}

void MemoryPlayer::turnFirst(int slot)
{
    turnCard_(slot);
    std::optional<ScreenArea> face;
    const bool turned = waitUntil([&] {
        const ScreenArea now = game_.slot(slot);
        if (same(now, *back_))
            return false;
        // Two equal reads: a picture fully drawn, not caught halfway through a repaint.
        if (face && same(now, *face))
            return true;
        face = now;
        return false;
    });
    if (!turned)
        throw std::runtime_error("card " + std::to_string(slot) + " did not turn up");
    seen_[static_cast<std::size_t>(slot)] = face;
}

bool MemoryPlayer::turnSecond(int first, int second)
{
    const ScreenArea firstFace = *seen_[static_cast<std::size_t>(first)];
    const bool knownTwin = knownTwinOf(first) == second;
    turnCard_(second);
    // A wrong pair shows for a moment only: catch the second picture if the screen still holds
    // it, as a player glancing at it would, and otherwise learn it later.
    std::optional<ScreenArea> candidate;
    bool firstChanged = false;
    const bool settled = waitUntil([&] {
        const ScreenArea now = game_.slot(second);
        if (!same(now, *back_)) {
            if (candidate && same(now, *candidate)) {
                seen_[static_cast<std::size_t>(second)] = now;
                return true;
            }
            candidate = now;
        }
        firstChanged = !same(game_.slot(first), firstFace);
        return firstChanged;
    });
    if (!settled)
        throw std::runtime_error("the second card " + std::to_string(second) + " did not turn");
    // The first card changed: turned face down again after a wrong pair, or gone with the whole
    // board at the end of the deal, which the deal's last pair or the game's last move brings.
    const bool boardCleared = firstChanged && !same(game_.slot(first), *back_);
    const bool lastPair = matched_.size() + 2 == BoardSlots;
    const bool pair = knownTwin || (boardCleared && lastPair) ||
                      (!firstChanged && seen_[static_cast<std::size_t>(second)] &&
                       same(*seen_[static_cast<std::size_t>(second)], firstFace));
    if (pair) {
        seen_[static_cast<std::size_t>(second)] = firstFace;
        matched_.insert(first);
        matched_.insert(second);
        ++streak_;
        score_ += 100 * streak_;
        return true;
    }
    streak_ = 0;
    ++movesUsed_;
    if (!lost())
        waitForBacks(first, second);
    return false;
}

void MemoryPlayer::waitForBacks(int a, int b)
{
    if (!waitUntil([&] { return same(game_.slot(a), *back_) && same(game_.slot(b), *back_); }))
        throw std::runtime_error("the wrong pair " + std::to_string(a) + ", " + std::to_string(b) +
                                 " did not turn face down again");
}

std::optional<int> MemoryPlayer::knownTwinOf(int slot) const
{
    const auto& face = seen_[static_cast<std::size_t>(slot)];
    if (!face)
        return std::nullopt;
    for (int other = 0; other < BoardSlots; ++other) {
        const auto& seen = seen_[static_cast<std::size_t>(other)];
        if (other != slot && !matched_.count(other) && seen && same(*seen, *face))
            return other;
    }
    return std::nullopt;
}

std::optional<int> MemoryPlayer::nextUnseen(int notThis) const
{
    for (int slot = 0; slot < BoardSlots; ++slot)
        if (slot != notThis && !matched_.count(slot) && !seen_[static_cast<std::size_t>(slot)])
            return slot;
    return std::nullopt;
}

void MemoryPlayer::playOneTurn()
{
    for (int slot = 0; slot < BoardSlots; ++slot) {
        if (matched_.count(slot))
            continue;
        if (const std::optional<int> twin = knownTwinOf(slot)) {
            turnFirst(slot);
            turnSecond(slot, *twin);
            return;
        }
    }
    const std::optional<int> first = nextUnseen();
    if (!first)
        throw std::runtime_error("no card left to turn");
    turnFirst(*first);
    if (const std::optional<int> twin = knownTwinOf(*first)) {
        turnSecond(*first, *twin);
        return;
    }
    const std::optional<int> second = nextUnseen(*first);
    if (!second)
        throw std::runtime_error("an unseen card without a partner");
    turnSecond(*first, *second);
}

void MemoryPlayer::winDeal()
{
    while (!won()) {
        if (lost())
            throw std::runtime_error("the moves ran out before the deal was won");
        playOneTurn();
    }
}

void MemoryPlayer::turnWrongPair()
{
    const auto unmatchedSeen = [this](int slot) {
        return !matched_.count(slot) && seen_[static_cast<std::size_t>(slot)].has_value();
    };
    // Two cards seen with different pictures: surely wrong.
    for (int first = 0; first < BoardSlots; ++first) {
        if (!unmatchedSeen(first))
            continue;
        for (int second = first + 1; second < BoardSlots; ++second) {
            if (unmatchedSeen(second) && !same(*seen_[static_cast<std::size_t>(first)],
                                               *seen_[static_cast<std::size_t>(second)])) {
                turnFirst(first);
                turnSecond(first, second);
                return;
            }
        }
    }
    // Else an unseen card first, then a card seen with another picture, or any card but its
    // known twin. With no card of the deal known, the second may be its twin by chance; with
    // one pair left it can only be.
    int first = 0;
    while (matched_.count(first))
        ++first;
    if (const std::optional<int> unseen = nextUnseen())
        first = *unseen;
    turnFirst(first);
    const std::optional<int> twin = knownTwinOf(first);
    int second = -1;
    for (int slot = 0; slot < BoardSlots; ++slot) {
        if (slot == first || matched_.count(slot) || slot == twin)
            continue;
        if (second < 0 || unmatchedSeen(slot))
            second = slot;
        if (unmatchedSeen(slot))
            break;
    }
    turnSecond(first, second >= 0 ? second : *twin);
}

bool MemoryPlayer::loseWithScoreAbove(int target)
{
    while (!lost()) {
        // Chance pairs may win a deal: the game goes on in the next.
        if (won()) {
            continueGame_();
            expectContinuedDeal();
        }
        // Good play stops while two pairs are still on the board: with one pair left no wrong
        // pair could be turned.
        if (score_ <= target && matched_.size() + 4 < BoardSlots)
            playOneTurn();
        else
            turnWrongPair();
    }
    return score_ > target;
}

} // namespace lumora::window
