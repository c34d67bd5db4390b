// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Focus events for the drawn parts of a widget.
#include "ui/accessible/drawn_part_focus_p.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace lumora::ui::accessible {

DrawnPartFocus::DrawnPartFocus(QWidget& widget, std::function<QAccessibleInterface*()> focusedPart)
    : widget_(widget), focusedPart_(std::move(focusedPart))
{
    widget.installEventFilter(this);
    afterFocusIn_.setSingleShot(true);
    afterFocusIn_.setInterval(0);
    connect(&afterFocusIn_, &QTimer::timeout, this, [this] {
        if (QAccessibleInterface* part = focusedPart_(); part && hasKeys())
            tell(part);
    });
}

bool DrawnPartFocus::hasKeys() const
{
    // While a menu is open the keys are the menu's, though the widget keeps the focus.
    return widget_.hasFocus() && !QApplication::activePopupWidget();
}

void DrawnPartFocus::tellIfChanged()
{
    if (!hasKeys())
        return;
    QAccessibleInterface* part = focusedPart_();
    if (part == told_)
        return;
    told_ = part;
    if (part) {
        tell(part);
        return;
    }
    // The part went (the cards at the end of a deal): the widget itself has the focus again, so
    // that the screen reader never describes a part that is gone. It says the widget after what
    // the end brought.
    QAccessibleEvent focus(&widget_, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void DrawnPartFocus::tell(QAccessibleInterface* part)
{
    told_ = part;
    QAccessibleEvent focus(part, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool DrawnPartFocus::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // The platform's focus event for the widget comes after this one is handled.
        told_ = nullptr;
        afterFocusIn_.start();
    }
    return false;
}

} // namespace lumora::ui::accessible
