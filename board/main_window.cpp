// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's model in its start-up state.
#include "board/main_window.h"

namespace lumora {

MainWindow::MainWindow()
{
    // Before the first deal card set k stands at slot k - 1, all its images hidden.
    for (int card = 1; card <= CardCount; ++card) {
        for (Image* layerImage : {&face(card), &back(card), &matched(card)}) {
            layerImage->left = slotLeft(card - 1);
            layerImage->top = slotTop(card - 1);
        }
    }
    matched(4).width = 65; // Image04 was drawn a pixel larger than the others
    matched(4).height = 65;

    Label1 = {344, 112, true, ""};
    Label2 = {344, 160, true, ""};
    Label3 = {328, 264, true, ""};
    Label4 = {72, 72, false, ""};
    Label5 = {8, 144, false, ""};
    Label6 = {328, 224, false, ""};
    Label7 = {432, 304, false, ""};
    Label8 = {432, 284, false, ""};

    Button1.enabled = true;
    Button2.enabled = false;
}

Image& MainWindow::image(CardImage which)
{
    switch (which.layer) {
    case Layer::Face: return face(which.card);
    case Layer::Back: return back(which.card);
    case Layer::Matched: break;
    }
    return matched(which.card);
}

const Image& MainWindow::image(CardImage which) const
{
    return const_cast<MainWindow*>(this)->image(which);
}

std::optional<CardImage> MainWindow::topmostImageAt(int x, int y) const
{
    for (Layer layer : {Layer::Matched, Layer::Back, Layer::Face}) {
        for (int card = 1; card <= CardCount; ++card) {
            const Image& candidate = image({layer, card});
            if (candidate.visible && candidate.contains(x, y))
                return CardImage{layer, card};
        }
    }
    return std::nullopt;
}

std::optional<Layer> MainWindow::seenLayer(int card) const
{
    // Faces, then backs, then matched images are drawn: the last visible one is on top.
    if (matched(card).visible)
        return Layer::Matched;
    if (back(card).visible)
        return Layer::Back;
    if (face(card).visible)
        return Layer::Face;
    return std::nullopt;
}

int MainWindow::cardAt(int slot) const
{
    // The three images of a card set stand at one slot; every slot holds one card set.
    for (int card = 1; card <= CardCount; ++card)
        if (back(card).left == slotLeft(slot) && back(card).top == slotTop(slot))
            return card;
    return slot + 1; // not reached: start-up and every deal fill each slot
}

int MainWindow::slotOf(int card) const
{
    // The three images of a card set move together; any of them tells the slot.
    const Image& image = back(card);
    return (image.top - slotTop(0)) / 80 * 4 + (image.left - slotLeft(0)) / 80;
}

} // namespace lumora
