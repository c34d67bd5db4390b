// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TurnCard: a click has turned a face-down card up; judge it as a pair found, a wrong pair or
// the first card of a turn, and score, count and end the deal or the game accordingly.
#pragma once

#include "board/controls.h"

#include <array>
#include <cstdint>
#include <string>

namespace lumora {

// Everything TurnCard reads or changes, handed over by the click handler of one back image;
// TurnCard reaches nothing else. Across the image fields each of the 48 board images appears
// exactly once; within the arrays the order of the other cards carries no meaning.
struct TurnCardArguments {
    Button& Button2; // "Продолжить"
    Button& Button1; // "Новая игра"
    Image& face;     // the clicked card's face
    Image& twinFace; // showing means the click completes the pair
    std::array<Image*, 14> otherFaces; // every card but the clicked one and its twin
    Image& back;                       // the clicked card's back
    Image& lowerMatched;  // the matched image of the pair's lower-numbered card
    Image& higherMatched; // the matched image of the pair's higher-numbered card
    std::array<Image*, 14> otherMatched;
    std::array<Image*, 15> otherBacks; // the twin's back included
    std::int32_t& Score;
    std::uint16_t& MovesUsed;
    const std::uint16_t& MovesAllowed;
    std::uint16_t& Streak;
    std::uint16_t& PairPoints;
    Label& Label1; // verdict line
    Label& Label2; // score line
    Label& Label3; // moves-left line
    Label& Label4; // outcome banner
    Label& Label5; // second banner line
    Timer& Timer1; // the flip-back timer
    std::string picturePath; // the pair's face picture, loaded into its matched images
};

// PairPoints counts 100 per pair found modulo this: 81 whole deals, the largest multiple of 800
// that a 16-bit counter holds. Without it the counter would wrap at 65536 (the 656th pair of a
// game) onto a value that is no longer a multiple of 800 when a deal is complete.
inline constexpr std::uint16_t PairPointsCycle = 81 * 800;

void TurnCard(const TurnCardArguments& turn);

} // namespace lumora
