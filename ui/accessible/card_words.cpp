// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board in the Russian words a screen reader speaks.
#include "ui/accessible/card_words.h"

#include <array>

namespace lumora::ui {

QString facePictureName(int pairNumber)
{
    // Pair k shows pictures\<k + 1>; keep these in step with what tools/draw_pictures draws.
    static const std::array<const char*, PairCount> names{
        "звезда", "сердце", "луна", "капля", "листок", "солнце", "колокольчик", "рыбка",
    };
    if (pairNumber < 1 || pairNumber > PairCount)
        return {};
    return QString::fromUtf8(names[static_cast<std::size_t>(pairNumber - 1)]);
}

QString backPictureName(int backNumber)
{
    // Back n is pictures\1\<n>.jpg; keep these in step with what tools/draw_pictures draws.
    static const std::array<const char*, 6> names{
        "решётка", "полоски", "горошек", "кольца", "волны", "шахматная клетка",
    };
    if (backNumber < 1 || backNumber > static_cast<int>(names.size()))
        return {};
    return QString::fromUtf8(names[static_cast<std::size_t>(backNumber - 1)]);
}

int cardAtSlot(const MainWindow& model, int slot)
{
    // The three images of a card set stand at one slot; every slot holds one card set.
    for (int card = 1; card <= CardCount; ++card)
        if (model.back(card).left == slotLeft(slot) && model.back(card).top == slotTop(slot))
            return card;
    return slot + 1; // not reached: start-up and every deal fill each slot
}

std::optional<Layer> seenLayer(const MainWindow& model, int card)
{
    // The board draws faces, then backs, then matched images: the last visible one is on top.
    if (model.matched(card).visible)
        return Layer::Matched;
    if (model.back(card).visible)
        return Layer::Back;
    if (model.face(card).visible)
        return Layer::Face;
    return std::nullopt;
}

QString cardName(const MainWindow& model, int card)
{
    const QString picture = facePictureName(pairNumberOf(card));
    switch (seenLayer(model, card).value_or(Layer::Back)) {
    case Layer::Back:
        return QString::fromUtf8("Карта рубашкой вверх");
    case Layer::Face:
        return QString::fromUtf8("Открытая карта: ") + picture;
    case Layer::Matched:
        return QString::fromUtf8("Найденная пара: ") + picture;
    }
    return {};
}

QString placeText(int row, int column)
{
    return QString::fromUtf8("Ряд %1, столбец %2").arg(row).arg(column);
}

int slotOf(const MainWindow& model, int card)
{
    // The three images of a card set move together; any of them tells the slot.
    const Image& image = model.back(card);
    return (image.top - slotTop(0)) / 80 * 4 + (image.left - slotLeft(0)) / 80;
}

QString cardPlace(const MainWindow& model, int card)
{
    const int slot = slotOf(model, card);
    return placeText(slot / 4 + 1, slot % 4 + 1);
}

QString statusLineRole(int labelNumber)
{
    switch (labelNumber) {
    case 1: return QString::fromUtf8("Итог хода");
    case 2: return QString::fromUtf8("Счёт");
    case 3: return QString::fromUtf8("Оставшиеся ходы");
    case 4: return QString::fromUtf8("Итог игры");
    case 5: return QString::fromUtf8("Итог игры, вторая строка");
    case 6: return QString::fromUtf8("Уровень сложности");
    default: return {};
    }
}

} // namespace lumora::ui
