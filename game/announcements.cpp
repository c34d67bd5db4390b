// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A board command's changes in words.
#include "game/announcements.h"

#include "game/board_words.h"

#include <algorithm>
#include <vector>

namespace lumora {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A status line as a sentence: its text, ended by a full stop unless it ends in one already.
std::string sentence(const std::string& line)
{
    const auto first = std::find_if_not(line.begin(), line.end(), isBlank);
    const auto last = std::find_if_not(line.rbegin(), line.rend(), isBlank).base();
    if (first >= last)
        return {};
    std::string text(first, last);
    const char end = text.back();
    return end == '.' || end == '!' || end == '?' ? text : text + ".";
}

std::string joined(const std::vector<std::string>& pieces)
{
    std::string line;
    for (const std::string& piece : pieces) {
        if (piece.empty())
            continue;
        if (!line.empty())
            line += ' ';
        line += piece;
    }
    return line;
}

bool showsCards(const BoardSnapshot& view)
{
    return std::any_of(view.seen.begin(), view.seen.end(),
                       [](const std::optional<Layer>& layer) { return layer.has_value(); });
}

// Whether the cards were laid out anew: they show, and before they did not or lay elsewhere.
bool laidOutAnew(const BoardSnapshot& before, const BoardSnapshot& after)
{
    return showsCards(after) && (!showsCards(before) || before.places != after.places);
}

std::string dealLine(const BoardCommand& command, const MainWindow& after)
{
    // A new game starts its score from none (whether or not the deal got to that); Continue
    // keeps the score and says so.
    if (command.startsNewGame())
        return joined({"Новая игра. Карты разложены рубашкой вверх.",
                       after.Label6.visible ? sentence(after.Label6.text) : ""});
    return "Новая раскладка, очки сохранены: " + std::to_string(after.game.Score) + ".";
}

// The line of a card clicked: the card it turned, the verdict and what that changed. At the end
// of a lost game every face-down card leaves the board at once; the click tells which one turned.
std::string turnLine(int clicked, const BoardSnapshot& before, const BoardSnapshot& now,
                     const MainWindow& after)
{
    const bool pair = now.pairPoints != before.pairPoints;
    const bool miss = now.movesUsed != before.movesUsed;
    const bool ended = after.Label4.visible && !showsCards(now);
    const auto index = static_cast<std::size_t>(clicked - 1);
    const bool turned = before.seen[index] == Layer::Back && now.seen[index] != Layer::Back;
    std::vector<std::string> news;
    if (turned)
        news.push_back((pair ? "Найденная пара: " : "Открытая карта: ") +
                       facePictureName(pairNumberOf(clicked)) + ".");
    if (pair || miss)
        news.push_back(sentence(after.Label1.text));
    if (pair && !ended)
        news.push_back(sentence(after.Label2.text));
    if (miss && !ended)
        news.push_back(sentence(after.Label3.text));
    if (pair && ended) {
        news.push_back(sentence(after.Label4.text));
        news.push_back("Очки: " + std::to_string(now.score) + ".");
        news.push_back(after.Label5.text + ": Tab, затем пробел.");
    }
    if (miss && ended) {
        news.push_back(sentence(after.Label4.text));
        news.push_back(sentence(after.Label5.text));
    }
    return joined(news);
}

} // namespace

BoardSnapshot snapshotOf(const MainWindow& model)
{
    BoardSnapshot view;
    for (int card = 1; card <= CardCount; ++card) {
        const auto index = static_cast<std::size_t>(card - 1);
        view.seen[index] = model.seenLayer(card);
        view.places[index] = model.slotOf(card);
    }
    view.score = model.game.Score;
    view.pairPoints = model.game.PairPoints;
    view.movesUsed = model.game.MovesUsed;
    return view;
}

std::string announcementOf(const BoardCommand& command, const BoardSnapshot& before,
                           const MainWindow& after)
{
    const BoardSnapshot now = snapshotOf(after);
    switch (command.kind) {
    case BoardCommand::Kind::CardClick:
        return turnLine(command.card, before, now, after);
    case BoardCommand::Kind::FlipBack:
        return {}; // seen, and the verdict said it already
    default:
        return laidOutAnew(before, now) ? dealLine(command, after) : std::string();
    }
}

} // namespace lumora
