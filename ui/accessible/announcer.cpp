// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines said as notifications.
#include "ui/accessible/announcer.h"

#include "ui/accessible/drawn_part.h"

namespace lumora::ui {

namespace {

// A line said once: it is no child of its owner, so reading the window never meets it again.
class SaidLine final : public DrawnPart {
public:
    SaidLine(QAccessibleInterface& owner, QString text) : DrawnPart(owner), text_(std::move(text)) {}

    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name ? text_ : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QString text_;
};

// A screen reader reads a line within a moment of its showing; a few lines back is plenty.
constexpr std::size_t LinesKept = 8;

} // namespace

Announcer::~Announcer()
{
    for (QAccessibleInterface* said : lines_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(said));
}

void Announcer::announce(const QString& line)
{
    // Registered at once: the cache owns it then, and this announcer deletes it when it goes.
    lines_.push_back(new SaidLine(owner_, line));
    QAccessible::registerAccessibleInterface(lines_.back());
    QAccessibleEvent shown(lines_.back(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    if (lines_.size() > LinesKept) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(lines_.front()));
        lines_.pop_front();
    }
}

} // namespace lumora::ui
