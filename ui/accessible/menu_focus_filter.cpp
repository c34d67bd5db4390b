// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Focus events held back while a menu is open.
#include "ui/accessible/menu_focus_filter_p.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QWidget>

namespace lumora::ui::accessible {

namespace {

bool isMenuWidget(const QWidget& widget)
{
    return qobject_cast<const QMenuBar*>(&widget) || widget.window()->windowType() == Qt::Popup;
}

void passMenuFocusOnly(QAccessibleEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    if (event->type() == QAccessible::Focus && widget && QApplication::activePopupWidget() &&
        !isMenuWidget(*widget))
        return;
    // Handed on as the platform would have had it: with this handler out of the way.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passMenuFocusOnly);
}

} // namespace

void holdBackFocusEventsUnderMenus()
{
    QAccessible::installUpdateHandler(passMenuFocusOnly);
}

} // namespace lumora::ui::accessible
