// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's model: the board's three layers of card images, the status lines, the two
// buttons, the flip-back timer and the game variables. There is no game object besides it:
// which layer of a card set is visible is the card's state.
#pragma once

#include "board/colours.h"
#include "board/controls.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lumora {

inline constexpr int CardCount = 16;
inline constexpr int PairCount = 8;
inline constexpr int SlotCount = 16;

inline constexpr int ClientWidth = 497;
inline constexpr int ClientHeight = 321;

// Slot i (row-major, 0..15) has its top-left corner 8 pixels inside its board cell.
inline constexpr int slotLeft(int slot) { return 8 + 80 * (slot % 4); }
inline constexpr int slotTop(int slot) { return 8 + 80 * (slot / 4); }

// Card sets k and k + 8 are twins with pair number k (1..8).
inline constexpr int twinOf(int card) { return card <= PairCount ? card + PairCount : card - PairCount; }
inline constexpr int pairNumberOf(int card) { return card <= PairCount ? card : card - PairCount; }

enum class Layer { Face, Back, Matched };

// One image of the board: card set 1..16 and its layer.
struct CardImage {
    Layer layer;
    int card;
    friend bool operator==(const CardImage&, const CardImage&) = default;
};

// The module-level variables of the main window's module. Widths are part of the rules.
struct GameVariables {
    std::int32_t Score = 0;
    std::uint16_t Streak = 0;     // pairs found in a row since the last wrong pair
    std::uint16_t PairPoints = 0; // +100 per pair found; a multiple of 800 when a deal is complete
    std::uint16_t MovesUsed = 0;  // wrong pairs turned in the current deal
    std::uint16_t MovesAllowed = 0;
    std::string BackPicturePath; // card back of the current board
    std::array<std::int32_t, SlotCount> SlotLeft{};
    std::array<std::int32_t, SlotCount> SlotTop{};
    std::uint32_t randomState = 0; // the linear congruential generator's state

    // Whether the record check has offered the game in progress to the records table: a game
    // is entered at most once. Only a completed deal that starts the score again (New game, a
    // level command) begins a game whose result may be offered. Continue goes on with the same
    // game; a deal that fails after the check leaves the game as it was, and neither a pair
    // found on the board it left nor a later Continue makes that game a new one.
    bool gameOffered = false;
};

struct MainWindow {
    MainWindow();

    // Card set k (1..16) owns Image<k> (face), Image<k+16> (back) and Image0<k> (matched):
    // face(k), back(k) and matched(k). The arrays are indexed by k - 1.
    std::array<Image, CardCount> faces;
    std::array<Image, CardCount> backs;
    std::array<Image, CardCount> matchedImages;

    Image& face(int card) { return faces[static_cast<std::size_t>(card - 1)]; }
    Image& back(int card) { return backs[static_cast<std::size_t>(card - 1)]; }
    Image& matched(int card) { return matchedImages[static_cast<std::size_t>(card - 1)]; }
    const Image& face(int card) const { return faces[static_cast<std::size_t>(card - 1)]; }
    const Image& back(int card) const { return backs[static_cast<std::size_t>(card - 1)]; }
    const Image& matched(int card) const { return matchedImages[static_cast<std::size_t>(card - 1)]; }
    Image& image(CardImage which);
    const Image& image(CardImage which) const;

    Label Label1; // verdict line
    Label Label2; // score line
    Label Label3; // moves-left line
    Label Label4; // outcome banner
    Label Label5; // second banner line: the hint to continue or the final result
    Label Label6; // game-type line
    Label Label7; // hidden: the score handed to the New-record window
    Label Label8; // hidden: the rank handed to the New-record window

    Button Button1; // "Новая игра"
    Button Button2; // "Продолжить"
    Timer Timer1;   // the flip-back timer

    Colour color = colours::inactiveCaption; // the field colour
    GameVariables game;

    // The image a click at (x, y) lands on: the topmost visible one, by layer order (face, then
    // back, then matched on top). Only a back image has a click handler.
    std::optional<CardImage> topmostImageAt(int x, int y) const;

    // The layer a player sees of card set 1..16 (the topmost visible one), or nothing when the
    // card is off the board.
    std::optional<Layer> seenLayer(int card) const;
    // The card set (1..16) that stands at slot 0..15, and the slot where a card set stands.
    int cardAt(int slot) const;
    int slotOf(int card) const;
};

} // namespace lumora
