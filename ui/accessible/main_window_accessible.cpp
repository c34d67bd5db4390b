// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window for screen readers.
#include "ui/accessible/main_window_accessible_p.h"

#include "ui/accessible/status_bar_p.h"

namespace lumora::ui::accessible {

// Appends the status bar's part to the children Qt finds; the count and both lookups must agree on
// that extra index.
int MainWindowAccessible::childCount() const { return QAccessibleWidget::childCount() + 1; }

QAccessibleInterface* MainWindowAccessible::child(int index) const
{
    // With three widget children, index 3 is the bar.
    if (index == QAccessibleWidget::childCount())
        return StatusBar::of(*widget()).part();
    return QAccessibleWidget::child(index);
}

int MainWindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Matched here because the base class searches only among child widgets.
    if (child == StatusBar::of(*widget()).part())
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

} // namespace lumora::ui::accessible
