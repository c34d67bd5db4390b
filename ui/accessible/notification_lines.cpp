// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines said as notifications.
#include "ui/accessible/notification_lines_p.h"

#include "ui/accessible/drawn_part_p.h"

#include <QAccessible>
#include <QWidget>

namespace lumora::ui::accessible {

namespace {

// A line said once: it is no child of its owner, so reading the window never meets it again.
class NotificationLine final : public DrawnPart {
public:
    NotificationLine(QAccessibleInterface& owner, QString text)
        : DrawnPart(owner), text_(std::move(text))
    {
    }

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

NotificationLines& NotificationLines::of(QWidget& speaker)
{
    // A child of the widget: it is deleted with it, after the widget's own interface.
    auto* lines = speaker.findChild<NotificationLines*>(QString(), Qt::FindDirectChildrenOnly);
    return lines ? *lines : *new NotificationLines(speaker);
}

NotificationLines::NotificationLines(QWidget& speaker) : QObject(&speaker), speaker_(speaker) {}

NotificationLines::~NotificationLines()
{
    for (QAccessibleInterface* said : lines_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(said));
}

void NotificationLines::say(const QString& line)
{
    QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(&speaker_);
    if (!owner)
        return;
    // Registered at once: the cache owns it then, and these lines delete it when they go.
    lines_.push_back(new NotificationLine(*owner, line));
    QAccessible::registerAccessibleInterface(lines_.back());
    QAccessibleEvent shown(lines_.back(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    if (lines_.size() > LinesKept) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(lines_.front()));
        lines_.pop_front();
    }
}

} // namespace lumora::ui::accessible
