// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's changes in words.
#include "ui/accessible/board_news.h"

#include "ui/accessible/card_words.h"

#include <QStringList>

#include <algorithm>

namespace lumora::ui {

namespace {

// A status line as a sentence: its text, ended by a full stop unless it ends in one already.
QString sentence(const std::string& line)
{
    // Trimmed first, so a label holding only spaces gives an empty text, not a lone full stop.
    QString text = QString::fromStdString(line).trimmed();
    if (text.isEmpty() || text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?'))
        return text;
    return text + u'.';
}

// Slots count from 0, four to a row: slot 6 gives row 6 / 4 + 1 = 2 and column 6 % 4 + 1 = 3.
QString placeSentence(int slot) { return placeText(slot / 4 + 1, slot % 4 + 1) + u'.'; }

bool showsCards(const BoardView& view)
{
    return std::any_of(view.seen.begin(), view.seen.end(),
                       [](const std::optional<Layer>& layer) { return layer.has_value(); });
}

// The card set that went from face down to anything else: the one a click turned. At the end of a
// lost game every face-down card leaves the board at once, and only the click tells which.
std::optional<int> turnedCard(const BoardView& before, const BoardView& after,
                              std::optional<int> clicked)
{
    const auto turned = [&](int card) {
        const auto index = static_cast<std::size_t>(card - 1);
        // A set with no visible layer also differs from Back, so a card that left the board
        // straight from face down counts as turned.
        return before.seen[index] == Layer::Back && after.seen[index] != Layer::Back;
    };
    // With a click known, the search below is never a fallback: a clicked card that was not face
    // down before gives no card at all.
    if (clicked)
        return turned(*clicked) ? clicked : std::nullopt;
    for (int card = 1; card <= CardCount; ++card)
        if (turned(card))
            return card;
    return std::nullopt;
}

} // namespace

BoardView viewOf(const MainWindow& model)
{
    // Holds copies, not references, so BoardSpeech can keep it while handlers change the model and
    // compare afterwards. Places are taken for sets out of sight too.
    BoardView view;
    for (int card = 1; card <= CardCount; ++card) {
        const auto index = static_cast<std::size_t>(card - 1);
        view.seen[index] = seenLayer(model, card);
        view.places[index] = slotOf(model, card);
    }
    view.score = model.game.Score;
    view.pairPoints = model.game.PairPoints;
    view.movesUsed = model.game.MovesUsed;
    return view;
}

QString newsSince(const BoardView& before, const MainWindow& now, std::optional<int> clicked)
{
    const BoardView after = viewOf(now);
    // Cards on an empty board mean a deal; over a board still showing cards, only changed places
    // reveal one. Returning here keeps counters changed by a deal from being heard as a pair or a
    // miss below.
    if (showsCards(after) && (!showsCards(before) || before.places != after.places)) {
        // A deal: Continue keeps the pairs found, a new game starts them from none.
        if (after.pairPoints > 0)
            return QString::fromUtf8("Новая раскладка, очки сохранены: %1.").arg(after.score);
        return QString::fromUtf8("Новая игра. Карты разложены рубашкой вверх. ") + sentence(now.Label6.text);
    }
    const bool pair = after.pairPoints != before.pairPoints;
    const bool miss = after.movesUsed != before.movesUsed;
    // The banner alone is not enough: the game or deal counts as ended only once no card is seen.
    const bool ended = now.Label4.visible && !showsCards(after);
    QStringList news;
    // The first card of a move changes neither counter, so it is heard alone as opened; a card
    // completing a pair is named as found.
    if (const std::optional<int> card = turnedCard(before, after, clicked))
        news << QString::fromUtf8(pair ? "Найденная пара: " : "Открытая карта: ") +
                    facePictureName(pairNumberOf(*card)) + u'.';
    if (pair || miss)
        news << sentence(now.Label1.text);
    if (pair && !ended)
        news << sentence(now.Label2.text);
    if (miss && !ended)
        news << sentence(now.Label3.text);
    // Label2 was skipped above, so the score is given here. Label5 goes in without a full stop
    // because a colon follows it.
    if (pair && ended)
        news << sentence(now.Label4.text) << QString::fromUtf8("Очки: %1.").arg(after.score)
             << QString::fromStdString(now.Label5.text) + QString::fromUtf8(": Tab, затем пробел.");
    if (miss && ended)
        news << sentence(now.Label4.text) << sentence(now.Label5.text);
    // A flip-back turns no card and moves no counter, so the list is empty and joins to an empty
    // text, which BoardSpeech::say drops.
    return news.join(u' ');
}

QString nothingToTurn(const MainWindow& model, int slot)
{
    const int card = cardAtSlot(model, slot);
    const QString picture = facePictureName(pairNumberOf(card));
    const std::optional<Layer> layer = seenLayer(model, card);
    // An empty optional equals neither layer, so an empty cell falls through to the last line. A
    // face-down card would too, so call this only for a slot that takes no click.
    if (layer == Layer::Face)
        return QString::fromUtf8("Уже открыта: ") + picture + ". " + placeSentence(slot);
    if (layer == Layer::Matched)
        return QString::fromUtf8("Уже найдена: ") + picture + ". " + placeSentence(slot);
    return noCardAt(slot);
}

QString edgeOfBoard(int slot) { return QString::fromUtf8("Край поля. ") + placeSentence(slot); }

QString noCardAt(int slot) { return QString::fromUtf8("Карт нет. ") + placeSentence(slot); }

QString boardDescription(const MainWindow& model)
{
    // One visible card is enough for the playing hint; the buttons matter only on an empty board.
    for (int card = 1; card <= CardCount; ++card)
        if (seenLayer(model, card))
            return QString::fromUtf8("Стрелки выбирают карту, пробел открывает её.");
    if (model.Button2.enabled)
        return QString::fromUtf8("Карт на поле нет. Чтобы разложить карты снова, нажмите \"Продолжить\".");
    return QString::fromUtf8("Карт на поле нет. Чтобы раздать карты, нажмите \"Новая игра\".");
}

} // namespace lumora::ui
