// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TurnCard: judges a card just turned up and scores, counts and ends the deal or the game.
#include "game/turn_card.h"

#include "board/load_picture.h"
#include "game/moves_left.h"

namespace lumora {

namespace {

std::string scoreLine(std::int32_t score) { return "Очки: " + std::to_string(score); }

// The end of a deal or a game: no flip-back may follow, and the board empties under the banner.
void clearOut(const TurnCardArguments& turn)
{
    turn.Timer1.enabled = false;
    turn.face.visible = false;
    turn.twinFace.visible = false;
    for (Image* face : turn.otherFaces)
        face->visible = false;
    turn.lowerMatched.visible = false;
    turn.higherMatched.visible = false;
    for (Image* matched : turn.otherMatched)
        matched->visible = false;
    turn.back.visible = false;
    for (Image* back : turn.otherBacks)
        back->visible = false;
    turn.Label3.visible = false;
    turn.Label1.visible = false;
    turn.Label2.visible = false;
    turn.Label4.visible = true;
    turn.Label5.visible = true;
}

void pairFound(const TurnCardArguments& turn)
{
    turn.Streak = static_cast<std::uint16_t>(turn.Streak + 1);
    // The 32-bit score wraps as a two's-complement register would, without undefined behaviour.
    turn.Score = static_cast<std::int32_t>(static_cast<std::uint32_t>(turn.Score) +
                                           std::uint32_t{turn.Streak} * 100u);
    turn.PairPoints = static_cast<std::uint16_t>((turn.PairPoints + 100) % PairPointsCycle);
    turn.Label1.text = "Угадали!";
    turn.Label2.text = scoreLine(turn.Score);
    loadPictureFromFile(turn.lowerMatched, turn.picturePath);
    loadPictureFromFile(turn.higherMatched, turn.picturePath);
    turn.lowerMatched.visible = true;
    turn.higherMatched.visible = true;
    turn.face.visible = false;
    turn.twinFace.visible = false;
    if (turn.PairPoints % 800 == 0) {
        clearOut(turn);
        turn.Label4.text = "Вы выиграли!";
        turn.Label5.text = "Нажмите \"Продолжить\"";
        turn.Button1.enabled = false;
        turn.Button2.enabled = true;
    }
}

void wrongPair(const TurnCardArguments& turn)
{
    turn.Streak = 0;
    turn.Label1.text = "Неверно...";
    turn.Label2.text = scoreLine(turn.Score);
    turn.Timer1.interval = 400;
    turn.Timer1.enabled = true; // a timer already running keeps its first schedule
    turn.MovesUsed = static_cast<std::uint16_t>(turn.MovesUsed + 1);
    const std::int32_t movesLeft =
        std::int32_t{turn.MovesAllowed} - std::int32_t{turn.MovesUsed};
    turn.Label3.text = movesLeftText(movesLeft);
    if (turn.MovesUsed == turn.MovesAllowed) {
        clearOut(turn);
        turn.Label4.text = "Игра окончена";
        turn.Label5.text = "Ваш результат: " + std::to_string(turn.Score);
        turn.Button2.enabled = false;
    }
}

} // namespace

void TurnCard(const TurnCardArguments& turn)
{
    turn.back.visible = false;
    turn.face.visible = true;
    if (turn.twinFace.visible) {
        pairFound(turn);
        return;
    }
    // An odd number of other faces showing (the twin's is hidden here) means one card of the
    // turn was already up: this is its second card, and not the twin.
    bool otherFacesOdd = false;
    for (const Image* other : turn.otherFaces)
        otherFacesOdd ^= other->visible;
    if (otherFacesOdd)
        wrongPair(turn);
    else
        turn.Label2.text = scoreLine(turn.Score); // the first card of a turn
}

} // namespace lumora
