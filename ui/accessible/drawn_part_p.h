// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. A part of a window that the window draws itself (a card,
// a card back's preview), for screen readers: it has no widget and no children of its own; and
// the window's children among the parts it shows now.
#pragma once

#include <QAccessibleInterface>

#include <algorithm>
#include <vector>

namespace lumora::ui::accessible {

class DrawnPart : public QAccessibleInterface {
public:
    explicit DrawnPart(QAccessibleInterface& owner) : owner_(owner) {}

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

// The window's child `index` among the parts it shows, in their order; nothing out of range.
template <typename Part>
QAccessibleInterface* shownChild(const std::vector<Part*>& shown, int index)
{
    if (index < 0 || index >= static_cast<int>(shown.size()))
        return nullptr;
    return shown[static_cast<std::size_t>(index)];
}

// Where `child` stands among the parts shown; -1 when it is not shown.
template <typename Part>
int indexAmongShown(const std::vector<Part*>& shown, const QAccessibleInterface* child)
{
    const auto found = std::find(shown.begin(), shown.end(), child);
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

// The first part shown whose rectangle on the screen holds the point; the first in order is the
// one drawn on top.
template <typename Part>
QAccessibleInterface* shownPartAt(const std::vector<Part*>& shown, int x, int y)
{
    for (Part* part : shown)
        if (part->rect().contains(x, y))
            return part;
    return nullptr;
}

} // namespace lumora::ui::accessible
