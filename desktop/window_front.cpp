// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Bringing a window to the front.
#include "desktop/window_front.h"

#include "desktop/wayland/activation.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace lumora::desktop {

namespace {
// The window that showAnew hides and shows just now; the program has one event loop.
const QWidget* beingShownAnew = nullptr;
} // namespace

void showInFront(QWidget& window)
{
    if (window.isVisible() && wayland::isSession()) {
        showAnew(window);
        return;
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void showAnew(QWidget& window)
{
    const QScopedValueRollback<const QWidget*> unseen(beingShownAnew, &window);
    // A dialog's own hiding would end its exec(): it is hidden and shown as a plain widget.
    window.QWidget::setVisible(false);
    window.QWidget::setVisible(true);
}

bool isShownAnew(const QWidget& window) { return beingShownAnew == &window; }

} // namespace lumora::desktop
