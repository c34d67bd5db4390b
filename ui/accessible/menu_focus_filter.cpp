// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Focus events held back while a menu is open and as it closes.
#include "ui/accessible/menu_focus_filter_p.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace lumora::ui::accessible {

namespace {

// A window opened by a menu command takes the keys within this time after the menu closed.
constexpr int SettleMs = 150;

bool isMenuWidget(const QWidget& widget)
{
    return qobject_cast<const QMenuBar*>(&widget) || widget.window()->windowType() == Qt::Popup;
}

void pass(QAccessibleEvent* event)
{
    // Handed on as the platform would have had it: with the handler out of the way.
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(handler);
}

// The focus event held while the focus settles: of a widget, or of a drawn part.
struct HeldFocus {
    QPointer<QObject> object;
    QAccessible::Id part = 0;
};

struct Settling {
    bool menuWasOpen = false; // a menu was open at an event since the last focus event passed
    QTimer* timer = nullptr;
    HeldFocus held;
};

Settling& settling()
{
    static Settling state;
    return state;
}

// The held event passes if its window still has the keys.
void passHeldFocus()
{
    HeldFocus held = std::exchange(settling().held, {});
    if (auto* widget = qobject_cast<QWidget*>(held.object.data())) {
        if (widget->window() != QApplication::activeWindow())
            return;
        QAccessibleEvent focus(widget, QAccessible::Focus);
        pass(&focus);
    } else if (QAccessibleInterface* part = held.part ? QAccessible::accessibleInterface(held.part) : nullptr) {
        if (!part->window() || part->window() != QGuiApplication::focusWindow())
            return;
        QAccessibleEvent focus(part, QAccessible::Focus);
        pass(&focus);
    }
}

void filterFocus(QAccessibleEvent* event)
{
    Settling& state = settling();
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    const bool ofMenu = widget && isMenuWidget(*widget);
    if (!state.timer) { // not installed yet
        pass(event);
        return;
    }
    if (QApplication::activePopupWidget())
        state.menuWasOpen = true;
    if (event->type() != QAccessible::Focus || ofMenu) {
        pass(event);
        return;
    }
    if (QApplication::activePopupWidget())
        return; // the keys are the menu's
    // The first focus event outside the menus since one was open follows the menus' closing.
    if (!std::exchange(state.menuWasOpen, false) && !state.timer->isActive()) {
        pass(event);
        return;
    }
    state.held = event->object() ? HeldFocus{event->object(), 0}
                                 : HeldFocus{nullptr, QAccessible::uniqueId(event->accessibleInterface())};
    if (!state.timer->isActive())
        state.timer->start();
}

} // namespace

void holdBackFocusEventsUnderMenus()
{
    Settling& state = settling();
    state.timer = new QTimer(qApp);
    state.timer->setSingleShot(true);
    state.timer->setInterval(SettleMs);
    QObject::connect(state.timer, &QTimer::timeout, state.timer, passHeldFocus);
    QAccessible::installUpdateHandler(filterFocus);
}

} // namespace lumora::ui::accessible
