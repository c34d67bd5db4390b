// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Image17Click .. Image32Click: a click on the back of a card hands that card's controls to
// TurnCard.
#include "game/commands.h"

#include "app/lumora.h"
#include "game/face_pictures.h"
#include "game/turn_card.h"

#include <algorithm>
#include <array>

namespace lumora::form1 {

namespace {

// The images of every card but the ones given, in card order.
template <std::size_t Count>
std::array<Image*, Count> imagesOfOtherCards(std::array<Image, CardCount>& layer, int skipped,
                                             int alsoSkipped)
{
    // Count must equal the number of cards left: 14 for two different skipped cards, 15 when the
    // same card is passed twice. A smaller Count would let the loop write past the array, and a
    // larger one would leave null pointers at the end. The pointers refer to the window's own
    // images.
    std::array<Image*, Count> others{};
    std::size_t next = 0;
    for (int card = 1; card <= CardCount; ++card)
        if (card != skipped && card != alsoSkipped)
            others[next++] = &layer[static_cast<std::size_t>(card - 1)];
    return others;
}

} // namespace

void backImageClick(Lumora& app, int card)
{
    MainWindow& form1 = app.form1;
    GameVariables& game = form1.game;
    const int twin = twinOf(card);
    // Faces are told apart by which card was clicked, matched images by card number, so the order
    // of the latter does not depend on which of the two was clicked.
    const int lower = std::min(card, twin);
    const int higher = std::max(card, twin);
    // The twin's back stays among the 15 other backs, while its face is left out of the 14 other
    // faces because it travels as twinFace. The picture path is the one the deal loads into the
    // clicked card's face.
    TurnCard({
        .Button2 = form1.Button2,
        .Button1 = form1.Button1,
        .face = form1.face(card),
        .twinFace = form1.face(twin),
        .otherFaces = imagesOfOtherCards<14>(form1.faces, card, twin),
        .back = form1.back(card),
        .lowerMatched = form1.matched(lower),
        .higherMatched = form1.matched(higher),
        .otherMatched = imagesOfOtherCards<14>(form1.matchedImages, lower, higher),
        .otherBacks = imagesOfOtherCards<15>(form1.backs, card, card),
        .Score = game.Score,
        .MovesUsed = game.MovesUsed,
        .MovesAllowed = game.MovesAllowed,
        .Streak = game.Streak,
        .PairPoints = game.PairPoints,
        .Label1 = form1.Label1,
        .Label2 = form1.Label2,
        .Label3 = form1.Label3,
        .Label4 = form1.Label4,
        .Label5 = form1.Label5,
        .Timer1 = form1.Timer1,
        .picturePath = facePicturePath(pairNumberOf(card)),
    });
}

} // namespace lumora::form1
