// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A board command's changes in words.
#include "game/announcements.h"

#include "app/lumora.h"
#include "game/board_words.h"
#include "game/moves_left.h"
#include "records/record_check.h"

#include <algorithm>
#include <vector>

namespace lumora {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A text as a sentence: without symbols a voice reads out, ended by a full stop unless it ends
// in a mark already.
std::string sentence(const std::string& shown)
{
    const std::string line = spokenText(shown);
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

std::string movesLeftSentence(const GameVariables& game)
{
    return movesLeftText(std::int32_t{game.MovesAllowed} - std::int32_t{game.MovesUsed}) + ".";
}

std::string dealLine(const BoardCommand& command, const MainWindow& after)
{
    // A new game starts its score from none (whether or not the deal got to that); Continue
    // keeps the score and says so.
    if (command.startsNewGame())
        return joined({"Новая игра.", after.Label6.visible ? sentence(after.Label6.text) : "",
                       movesLeftSentence(after.game)});
    return joined({"Новая раскладка.", "Очки " + std::to_string(after.game.Score) + ".",
                   movesLeftSentence(after.game)});
}

// The end of a lost game: its result, and the key that enters it in the records table when it
// earns a place there.
std::string lossLine(const Lumora& app)
{
    std::string line = "Ваш результат " + std::to_string(app.form1.game.Score) + ".";
    if (const std::optional<int> rank = rankAwaitingLostGame(app))
        line += " Место в таблице рекордов " + std::to_string(*rank) +
                ". Нажмите любую клавишу, чтобы записать рекорд.";
    return line;
}

// The line of a card clicked: the picture it turned, the verdict and what that changed. At the
// end of a lost game every face-down card leaves the board at once; the click tells which one
// turned.
std::string turnLine(int clicked, const BoardSnapshot& before, const BoardSnapshot& now,
                     const Lumora& app)
{
    const MainWindow& after = app.form1;
    const bool pair = now.pairPoints != before.pairPoints;
    const bool miss = now.movesUsed != before.movesUsed;
    const bool ended = after.Label4.visible && !showsCards(now);
    const auto index = static_cast<std::size_t>(clicked - 1);
    const bool turned = before.seen[index] == Layer::Back && now.seen[index] != Layer::Back;
    std::vector<std::string> news;
    if (turned)
        news.push_back(capitalised(facePictureName(pairNumberOf(clicked))) + ".");
    if (pair || miss)
        news.push_back(sentence(after.Label1.text));
    if (pair && !ended) {
        news.push_back("Очки " + std::to_string(now.score) + ".");
        news.push_back(pairsFound(after) + ".");
    }
    if (miss && !ended)
        news.push_back(sentence(after.Label3.text));
    if (ended) {
        news.push_back(sentence(after.Label4.text));
        news.push_back(pair ? "Очки " + std::to_string(now.score) + "." : lossLine(app));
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

std::string BoardNarrator::lineFor(const BoardCommand& command, const BoardSnapshot& before,
                                   const Lumora& app)
{
    const BoardSnapshot now = snapshotOf(app.form1);
    switch (command.kind) {
    case BoardCommand::Kind::CardClick:
        if (now.movesUsed != before.movesUsed)
            for (std::size_t card = 0; card < closingTold_.size(); ++card)
                closingTold_[card] = closingTold_[card] || now.seen[card] == Layer::Face;
        return turnLine(command.card, before, now, app);
    case BoardCommand::Kind::FlipBack: {
        std::vector<std::string> closed;
        for (int card = 1; card <= CardCount; ++card) {
            const auto index = static_cast<std::size_t>(card - 1);
            if (before.seen[index] == Layer::Face && now.seen[index] == Layer::Back &&
                !closingTold_[index])
                closed.push_back(capitalised(facePictureName(pairNumberOf(card))) +
                                 ", карта закрылась. " + cardPlace(app.form1, card) + ".");
        }
        closingTold_ = {};
        return joined(closed);
    }
    default:
        if (!laidOutAnew(before, now))
            return {};
        closingTold_ = {};
        return dealLine(command, app.form1);
    }
}

} // namespace lumora
