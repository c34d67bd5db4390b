// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deal: every card set face down on a slot of its own, with fresh pictures.
#include "game/deal.h"

#include "board/load_picture.h"
#include "game/face_pictures.h"
#include "game/random.h"

#include <string>

namespace lumora {

namespace {

void moveTo(Image& image, std::int32_t left, std::int32_t top)
{
    image.left = left;
    image.top = top;
}

} // namespace

void fillSlotTables(GameVariables& game)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        game.SlotLeft[static_cast<std::size_t>(slot)] = slotLeft(slot);
        game.SlotTop[static_cast<std::size_t>(slot)] = slotTop(slot);
    }
}

void placeInFreeSlot(GameVariables& game, Image& face, Image& back, Image& matched)
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    // A free slot never reads (0, 0): its coordinates are at least 8. Every slot index keeps
    // recurring in the generator's sequence, so the loop ends.
    while (left == 0 && top == 0) {
        const std::size_t slot = draw(game.randomState, SlotCount);
        left = game.SlotLeft[slot];
        top = game.SlotTop[slot];
        game.SlotLeft[slot] = 0;
        game.SlotTop[slot] = 0;
    }
    moveTo(face, left, top);
    moveTo(back, left, top);
    moveTo(matched, left, top);
}

void deal(MainWindow& form1)
{
    fillSlotTables(form1.game);
    for (int card = 1; card <= CardCount; ++card)
        placeInFreeSlot(form1.game, form1.face(card), form1.back(card), form1.matched(card));
    for (Image& back : form1.backs)
        back.visible = true;
    for (Image& back : form1.backs)
        loadPictureFromFile(back, form1.game.BackPicturePath);
    for (int card = 1; card <= CardCount; ++card)
        loadPictureFromFile(form1.face(card), facePicturePath(pairNumberOf(card)));
    for (Image& face : form1.faces)
        face.visible = false;
    for (Image& matched : form1.matchedImages)
        matched.visible = false;
    // One blank is how a line is cleared. (Assigned from a string, not a literal: g++ 12 at -O3
    // warns falsely about overlapping copies in the literal's assignment.)
    const std::string blank = " ";
    form1.Label1.text = blank;
    form1.Label2.text = blank;
    form1.Label3.visible = true;
    form1.Label1.visible = true;
    form1.Label2.visible = true;
    form1.Label3.text = blank;
    form1.Label4.visible = false;
    form1.Label5.visible = false;
    form1.Label4.text = blank;
    form1.Label5.text = blank;
}

} // namespace lumora
