// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. A part of a window that the window draws itself (a card,
// a card back's preview, a row of the records table), for screen readers: it has no widget and
// no children of its own; and the widget whose children such parts are.
#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

#include <algorithm>
#include <vector>

namespace lumora::ui::accessible {

class DrawnPart : public QAccessibleInterface {
public:
    explicit DrawnPart(QAccessibleInterface& owner) : owner_(owner) {}
    // A part is never copied: a part of another part names that one as its owner.
    DrawnPart(const DrawnPart&) = delete;
    DrawnPart& operator=(const DrawnPart&) = delete;

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_.window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &owner_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QAccessibleInterface& owner_;
};

// A widget whose children, for screen readers, are parts it draws itself: the parts it shows
// now, in reading order.
class DrawnPartsWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(shownParts().size()); }
    // Nothing out of range.
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QAccessibleInterface*> shown = shownParts();
        if (index < 0 || index >= static_cast<int>(shown.size()))
            return nullptr;
        return shown[static_cast<std::size_t>(index)];
    }
    // -1 for a part not shown.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QAccessibleInterface*> shown = shownParts();
        const auto found = std::find(shown.begin(), shown.end(), child);
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    }
    // The first part shown whose rectangle on the screen holds the point: the first in order is
    // the one drawn on top.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessibleInterface* part : shownParts())
            if (part->rect().contains(x, y))
                return part;
        return nullptr;
    }

protected:
    virtual std::vector<QAccessibleInterface*> shownParts() const = 0;
};

} // namespace lumora::ui::accessible
