// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board in the Russian words a screen reader speaks.
#include "game/board_words.h"

#include <array>

namespace lumora {

namespace {

std::string placeSentence(int slot) { return slotPlace(slot) + "."; }

} // namespace

std::string facePictureName(int pairNumber)
{
    // Pair k shows pictures\<k + 1>; keep these in step with what tools/draw_pictures draws.
    static const std::array<const char*, PairCount> names{
        "звезда", "сердце", "луна", "капля", "листок", "солнце", "колокольчик", "рыбка",
    };
    if (pairNumber < 1 || pairNumber > PairCount)
        return {};
    return names[static_cast<std::size_t>(pairNumber - 1)];
}

std::string placeText(int row, int column)
{
    return "Ряд " + std::to_string(row) + ", столбец " + std::to_string(column);
}

std::string slotPlace(int slot) { return placeText(slot / 4 + 1, slot % 4 + 1); }

std::string cardName(const MainWindow& model, int card)
{
    const std::string picture = facePictureName(pairNumberOf(card));
    switch (model.seenLayer(card).value_or(Layer::Back)) {
    case Layer::Back: return "Карта рубашкой вверх";
    case Layer::Face: return "Открытая карта: " + picture;
    case Layer::Matched: return "Найденная пара: " + picture;
    }
    return {};
}

std::string cardPlace(const MainWindow& model, int card) { return slotPlace(model.slotOf(card)); }

std::string statusLineRole(int labelNumber)
{
    switch (labelNumber) {
    case 1: return "Итог хода";
    case 2: return "Счёт";
    case 3: return "Оставшиеся ходы";
    case 4: return "Итог игры";
    case 5: return "Итог игры, вторая строка";
    case 6: return "Уровень сложности";
    default: return {};
    }
}

std::string boardDescription(const MainWindow& model)
{
    for (int card = 1; card <= CardCount; ++card)
        if (model.seenLayer(card))
            return "Стрелки выбирают карту, пробел открывает её.";
    if (model.Button2.enabled)
        return "Карт на поле нет. Чтобы разложить карты снова, нажмите \"Продолжить\".";
    return "Карт на поле нет. Чтобы раздать карты, нажмите \"Новая игра\".";
}

std::string nothingToTurn(const MainWindow& model, int slot)
{
    const int card = model.cardAt(slot);
    const std::string picture = facePictureName(pairNumberOf(card));
    const std::optional<Layer> layer = model.seenLayer(card);
    if (layer == Layer::Face)
        return "Уже открыта: " + picture + ". " + placeSentence(slot);
    if (layer == Layer::Matched)
        return "Уже найдена: " + picture + ". " + placeSentence(slot);
    return noCardAt(slot);
}

std::string edgeOfBoard(int slot) { return "Край поля. " + placeSentence(slot); }

std::string noCardAt(int slot) { return "Карт нет. " + placeSentence(slot); }

} // namespace lumora
