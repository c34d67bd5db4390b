// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board in the Russian words a screen reader speaks.
#include "game/board_words.h"

#include "game/moves_left.h"

#include <algorithm>
#include <array>

namespace lumora {

namespace {

std::string placeSentence(int slot) { return slotPlace(slot) + "."; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A text without its blanks around it and without the marks that end it ("Угадали!" ->
// "Угадали"): one fact of the status bar, which the screen reader ends itself.
std::string bare(std::string_view text)
{
    const auto keep = [](char c) { return !isBlank(c) && c != '.' && c != '!' && c != '?'; };
    const auto first = std::find_if(text.begin(), text.end(), keep);
    const auto last = std::find_if(text.rbegin(), text.rend(), keep).base();
    return first < last ? std::string(first, last) : std::string();
}

bool showsCards(const MainWindow& model)
{
    for (int card = 1; card <= CardCount; ++card)
        if (model.seenLayer(card))
            return true;
    return false;
}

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

std::string capitalised(std::string_view words)
{
    std::string text(words);
    if (text.empty())
        return text;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead >= 'a' && lead <= 'z') {
        text[0] = static_cast<char>(lead - 'a' + 'A');
        return text;
    }
    if (text.size() < 2)
        return text;
    // Cyrillic in UTF-8: а..п is D0 B0..BF (А..П is D0 90..9F), р..я is D1 80..8F (Р..Я is
    // D0 A0..AF), ё is D1 91 (Ё is D0 81).
    const auto next = static_cast<unsigned char>(text[1]);
    if (lead == 0xD0 && next >= 0xB0 && next <= 0xBF) {
        text[1] = static_cast<char>(next - 0x20);
    } else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) {
        text[0] = static_cast<char>(0xD0);
        text[1] = static_cast<char>(next + 0x20);
    } else if (lead == 0xD1 && next == 0x91) {
        text[0] = static_cast<char>(0xD0);
        text[1] = static_cast<char>(0x81);
    }
    return text;
}

std::string spokenText(std::string_view shown)
{
    std::string text;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown.substr(i, 3) == "...") {
            text += '.';
            i += 2;
        } else if (shown[i] == ':' && i + 1 < shown.size() && shown[i + 1] == ' ') {
            text += ',';
        } else if (shown[i] == ':' && i + 1 == shown.size()) {
            // a colon that ends the text leads to what follows it on the screen: dropped
        } else if (shown[i] != '"') {
            text += shown[i];
        }
    }
    return text;
}

std::string placeText(int row, int column)
{
    return "Ряд " + std::to_string(row) + ", столбец " + std::to_string(column);
}

std::string slotPlace(int slot) { return placeText(slot / 4 + 1, slot % 4 + 1); }

std::string cardName(const MainWindow& model, int card)
{
    const std::string picture = capitalised(facePictureName(pairNumberOf(card)));
    switch (model.seenLayer(card).value_or(Layer::Back)) {
    case Layer::Back: return "Карта рубашкой вверх";
    case Layer::Face: return picture + ", открытая карта";
    case Layer::Matched: return picture + ", найденная пара";
    }
    return {};
}

std::string cardPlace(const MainWindow& model, int card) { return slotPlace(model.slotOf(card)); }

std::string pairsFound(const MainWindow& model)
{
    int matched = 0;
    for (int card = 1; card <= CardCount; ++card)
        matched += model.seenLayer(card) == Layer::Matched;
    return "Найдено пар " + std::to_string(matched / 2) + " из " + std::to_string(PairCount);
}

std::vector<std::string> statusFacts(const MainWindow& model)
{
    std::vector<std::string> facts;
    const auto add = [&facts](std::string fact) {
        if (!fact.empty())
            facts.push_back(std::move(fact));
    };
    const std::string score = "Очки " + std::to_string(model.game.Score);
    if (showsCards(model)) {
        add(score);
        add(movesLeftText(std::int32_t{model.game.MovesAllowed} - std::int32_t{model.game.MovesUsed}));
        add(pairsFound(model));
        if (model.Label1.visible)
            add(bare(spokenText(model.Label1.text)));
    } else if (model.Label4.visible) {
        add(bare(spokenText(model.Label4.text)));
        add(score);
    } else {
        add("Игра не начата");
    }
    // The level stands for the game in progress, or for the next one before the first deal.
    add(bare(spokenText(model.Label6.text)));
    return facts;
}

std::string boardDescription(const MainWindow& model, bool recordAwaits)
{
    if (showsCards(model))
        return "Стрелки выбирают карту, пробел открывает её.";
    if (recordAwaits)
        return "Карт на поле нет. Любая клавиша откроет запись рекорда.";
    if (model.Button2.enabled)
        return "Карт на поле нет. Чтобы разложить карты снова, нажмите Tab и пробел на кнопке "
               "Продолжить.";
    return "Карт на поле нет. Чтобы раздать карты, нажмите кнопку Новая игра.";
}

std::string nothingToTurn(const MainWindow& model, int slot)
{
    const int card = model.cardAt(slot);
    const std::string picture = capitalised(facePictureName(pairNumberOf(card)));
    const std::optional<Layer> layer = model.seenLayer(card);
    if (layer == Layer::Face)
        return picture + ", карта уже открыта. " + placeSentence(slot);
    if (layer == Layer::Matched)
        return picture + ", пара уже найдена. " + placeSentence(slot);
    return noCardAt(slot);
}

std::string edgeOfBoard(int slot) { return "Край поля. " + placeSentence(slot); }

std::string noCardAt(int slot) { return "Карт нет. " + placeSentence(slot); }

} // namespace lumora
