// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's status bar: the side panel's facts, and the lines said as its notifications.
#include "ui/accessible/status_bar_p.h"

#include "game/board_words.h"
#include "ui/accessible/drawn_part_p.h"
#include "ui/board/board_widget.h"
#include "ui/windows/main_form.h"

#include <QAccessible>
#include <QWidget>
#include <QWindow>

namespace lumora::ui::accessible {

namespace {

// The most facts the bar reads at once, and where they stand: the lower part of the side panel,
// beneath the buttons, one row a fact.
constexpr std::size_t FactRows = 6;
constexpr QRect sidePanelOnBoard{320, 96, ClientWidth - 320, ClientHeight - 96};

// A screen reader reads a line within a moment of its showing; a few lines back is plenty.
constexpr std::size_t LinesKept = 8;

} // namespace

class StatusBarPart final : public DrawnPart {
public:
    StatusBarPart(QAccessibleInterface& window, const MainForm* main)
        : DrawnPart(window), main_(main)
    {
    }

    // The facts the bar reads now: the main window's side panel; none for a window that is not
    // the main window (none is, but for a test's).
    std::vector<std::string> facts() const
    {
        return main_ ? statusFacts(main_->board()->model()) : std::vector<std::string>();
    }
    std::size_t factCount() const { return std::min(facts().size(), facts_.size()); }
    // Row `index` of the side panel, on the screen.
    QRect row(std::size_t index) const
    {
        if (!main_)
            return {};
        const int height = sidePanelOnBoard.height() / static_cast<int>(FactRows);
        const QRect onBoard(sidePanelOnBoard.left(), sidePanelOnBoard.top() + height * static_cast<int>(index),
                            sidePanelOnBoard.width(), height);
        return {main_->board()->mapToGlobal(onBoard.topLeft()), onBoard.size()};
    }
    void setFactParts(std::vector<QAccessibleInterface*> parts) { facts_ = std::move(parts); }

    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override
    {
        if (!main_)
            return {};
        return {main_->board()->mapToGlobal(sidePanelOnBoard.topLeft()), sidePanelOnBoard.size()};
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = main_ == nullptr;
        return state;
    }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && static_cast<std::size_t>(index) < factCount()
                   ? facts_[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    int childCount() const override { return static_cast<int>(factCount()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t index = 0; index < factCount(); ++index)
            if (facts_[index] == child)
                return static_cast<int>(index);
        return -1;
    }

private:
    const MainForm* main_;
    std::vector<QAccessibleInterface*> facts_;
};

namespace {

// Fact number `index` of the bar, read as it stands.
class FactPart final : public DrawnPart {
public:
    FactPart(StatusBarPart& bar, std::size_t index)
        : DrawnPart(static_cast<QAccessibleInterface&>(bar)), bar_(bar), index_(index)
    {
    }

    QString text(QAccessible::Text which) const override
    {
        const std::vector<std::string> facts = bar_.facts();
        if (which != QAccessible::Name || index_ >= facts.size())
            return {};
        return QString::fromStdString(facts[index_]);
    }
    QRect rect() const override { return bar_.row(index_); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

private:
    StatusBarPart& bar_;
    std::size_t index_;
};

// The label that carries a line said.
class LinePart final : public DrawnPart {
public:
    LinePart(QAccessibleInterface& notification, QString line)
        : DrawnPart(notification), line_(std::move(line))
    {
    }

    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name ? line_ : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

private:
    QString line_;
};

// A line said once: it is no child of the bar, so reading the window never meets it again.
class NotificationPart final : public DrawnPart {
public:
    explicit NotificationPart(QAccessibleInterface& bar) : DrawnPart(bar) {}

    void setLine(QAccessibleInterface* line) { line_ = line; }

    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? line_ : nullptr; }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child == line_ ? 0 : -1;
    }

private:
    QAccessibleInterface* line_ = nullptr;
};

// Registered at once: the cache owns a part then, and the bar deletes it when it goes.
template <typename Part>
Part* registered(Part* part)
{
    QAccessible::registerAccessibleInterface(part);
    return part;
}

void unregister(QAccessibleInterface* part)
{
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
}

} // namespace

StatusBar& StatusBar::of(QWidget& window)
{
    // A child of the window: it is deleted with it, after the window's own interface.
    auto* bar = window.findChild<StatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar ? *bar : *new StatusBar(window);
}

StatusBar::StatusBar(QWidget& window)
    : QObject(&window),
      bar_(registered(new StatusBarPart(*QAccessible::queryAccessibleInterface(&window),
                                        qobject_cast<const MainForm*>(&window))))
{
    for (std::size_t index = 0; index < FactRows; ++index)
        facts_.push_back(registered(new FactPart(*bar_, index)));
    bar_->setFactParts(facts_);
}

StatusBar::~StatusBar()
{
    for (const auto& [notification, line] : lines_) {
        unregister(line);
        unregister(notification);
    }
    for (QAccessibleInterface* fact : facts_)
        unregister(fact);
    unregister(bar_);
}

QAccessibleInterface* StatusBar::part() const { return bar_; }

void StatusBar::say(const QString& line)
{
    auto* notification = registered(new NotificationPart(*bar_));
    auto* label = registered(new LinePart(*notification, line));
    notification->setLine(label);
    lines_.push_back({notification, label});
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    if (lines_.size() > LinesKept) {
        unregister(lines_.front()[1]);
        unregister(lines_.front()[0]);
        lines_.pop_front();
    }
}

} // namespace lumora::ui::accessible
