// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board for screen readers.
#include "ui/accessible/board_accessible_p.h"

#include "game/board_words.h"
#include "records/record_check.h"
#include "ui/accessible/drawn_part_p.h"
#include "ui/board/board_widget.h"
#include "ui/windows/main_form.h"

#include <QFocusEvent>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace lumora::ui::accessible {

// A card of the board; it has no widget of its own.
class BoardPart final : public DrawnPart {
public:
    BoardPart(BoardAccessible& board, int card) : DrawnPart(board), board_(board), card_(card) {}

    bool isShownIn(const MainWindow& model) const { return model.seenLayer(card_).has_value(); }

    QRect onBoard(const MainWindow& model) const
    {
        const Image& image = model.image({model.seenLayer(card_).value_or(Layer::Back), card_});
        return {image.left, image.top, image.width, image.height};
    }

    QString text(QAccessible::Text which) const override
    {
        switch (which) {
        case QAccessible::Name: return QString::fromStdString(cardName(board_.model(), card_));
        case QAccessible::Description: return QString::fromStdString(cardPlace(board_.model(), card_));
        default: return {};
        }
    }

    QRect rect() const override { return board_.onScreen(onBoard(board_.model())); }
    QAccessible::Role role() const override { return QAccessible::Graphic; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !isShownIn(board_.model());
        state.focusable = true;
        state.focused = board_.hasFocusOn(this);
        return state;
    }

private:
    BoardAccessible& board_;
    int card_;
};

namespace {

// Tells the board when a menu opens over it and when the keys are back on it: a screen reader
// coming back from a menu says the parts of the board that it enters, the board among them, and
// a board without a name is no part worth saying.
class MenuWatch final : public QObject {
public:
    explicit MenuWatch(std::function<void(bool)> setMenuOpened) : setMenuOpened_(std::move(setMenuOpened)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            setMenuOpened_(static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason);
        else if (event->type() == QEvent::KeyPress)
            setMenuOpened_(false);
        return false;
    }

private:
    std::function<void(bool)> setMenuOpened_;
};

} // namespace

BoardAccessible::BoardAccessible(BoardWidget* board)
    : DrawnPartsWidget(board, QAccessible::Pane), board_(board)
{
    // Registered now, so that the cache never adopts a part behind this interface's back.
    for (int card = 1; card <= CardCount; ++card) {
        auto* part = new BoardPart(*this, card);
        partIds_.push_back(QAccessible::registerAccessibleInterface(part));
        cards_[static_cast<std::size_t>(card - 1)] = part;
    }
    focus_ = std::make_unique<DrawnPartFocus>(*board, [this] { return focusChild(); });
    QObject::connect(board, &BoardWidget::cursorMoved, focus_.get(),
                     [this] { focus_->tellIfChanged(); });
    menuWatch_ = std::make_unique<MenuWatch>([this](bool opened) {
        if (opened == menuOpened_)
            return;
        menuOpened_ = opened;
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    });
    board->installEventFilter(menuWatch_.get());
}

BoardAccessible::~BoardAccessible()
{
    for (QAccessible::Id id : partIds_)
        QAccessible::deleteAccessibleInterface(id);
}

const MainWindow& BoardAccessible::model() const { return board_->model(); }

std::vector<QAccessibleInterface*> BoardAccessible::shownParts() const
{
    const MainWindow& model = this->model();
    std::vector<BoardPart*> cards;
    for (BoardPart* card : cards_)
        if (card->isShownIn(model))
            cards.push_back(card);
    std::stable_sort(cards.begin(), cards.end(), [&model](BoardPart* a, BoardPart* b) {
        const QRect first = a->onBoard(model);
        const QRect second = b->onBoard(model);
        return std::pair(first.top(), first.left()) < std::pair(second.top(), second.left());
    });
    return {cards.begin(), cards.end()};
}

QString BoardAccessible::text(QAccessible::Text which) const
{
    if (which == QAccessible::Description) {
        const auto* main = qobject_cast<const MainForm*>(widget()->window());
        const bool recordAwaits = main && rankAwaitingLostGame(main->app()).has_value();
        return QString::fromStdString(boardDescription(model(), recordAwaits));
    }
    // From a menu opened over the board until the next key on it, the board is not named: back
    // from the menu, the card in the frame is heard alone, not the board around it again.
    if (which == QAccessible::Name && menuOpened_)
        return {};
    return QAccessibleWidget::text(which);
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    if (!board_->hasFocus())
        return nullptr;
    const MainWindow& model = this->model();
    BoardPart* card = cards_[static_cast<std::size_t>(model.cardAt(board_->cursorSlot()) - 1)];
    return card->isShownIn(model) ? card : nullptr;
}

bool BoardAccessible::hasFocusOn(const BoardPart* card) const { return focusChild() == card; }

QRect BoardAccessible::onScreen(const QRect& onBoard) const
{
    return {widget()->mapToGlobal(onBoard.topLeft()), onBoard.size()};
}

void BoardAccessible::tellChanges()
{
    std::vector<std::pair<QAccessibleInterface*, QString>> now;
    for (QAccessibleInterface* part : shownParts())
        now.emplace_back(part, part->text(QAccessible::Name));
    if (now == told_)
        return;

    const auto sameParts = [](const auto& first, const auto& second) {
        return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; });
    };
    if (!sameParts(now, told_)) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
    // Not heard on this platform, but a screen reader's cache of the old name is dropped.
    for (const auto& [part, name] : now) {
        const auto before = std::find_if(told_.begin(), told_.end(),
                                         [part = part](const auto& seen) { return seen.first == part; });
        if (before != told_.end() && before->second != name) {
            QAccessibleEvent changed(part, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    told_ = std::move(now);
    focus_->tellIfChanged(); // the card under the cursor may have come or gone
}

} // namespace lumora::ui::accessible
