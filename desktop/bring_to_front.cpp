// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game brought to the front for a copy started later in its play folder.
#include "desktop/bring_to_front.h"

#include "desktop/wayland/activation.h"
#include "desktop/x11/startup_notification.h"

#include <QApplication>
#include <QWidget>

namespace lumora::desktop {

void bringGameToFront(QWidget* mainWindow, const Handover& handover)
{
    if (mainWindow) {
        if (mainWindow->isMinimized())
            mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
        mainWindow->raise();
    }
    QWidget* blocking = QApplication::activeModalWidget();
    if (blocking)
        blocking->raise();

    // The keyboard goes to the window that blocks the others, else to the main window.
    if (QWidget* target = blocking ? blocking : mainWindow) {
        // Asked with the time of the player's launch, the window manager lets the game take the
        // focus from the program the player left; without it, with the time of the game's own
        // last input.
        if (wayland::isSession() && !handover.activationToken.empty()) {
            // Wayland lets a program ask for the front only with its launcher's token.
            wayland::askForActivation(*target, handover.activationToken);
        } else if (!x11::activateForLaunch(*target, handover.startupId)) {
            if (mainWindow)
                mainWindow->activateWindow();
            if (blocking)
                blocking->activateWindow();
        }
    }
    x11::completeLaunch(handover.startupId);
}

} // namespace lumora::desktop
