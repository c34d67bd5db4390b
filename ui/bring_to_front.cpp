// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game brought to the front for a copy started later in its play folder.
#include "ui/bring_to_front.h"

#include "ui/main_form.h"
#include "ui/qt_platform.h"
#include "ui/wayland_desktop.h"
#include "ui/x11_startup.h"

#include <QApplication>

namespace lumora::ui {

void bringToFront(QtPlatform& platform, const Handover& handover)
{
    QWidget* main = nullptr;
    if (platform.isShowing(FormId::Form1)) {
        main = &platform.mainForm();
        if (main->isMinimized())
            main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        main->raise();
    }
    QWidget* blocking = QApplication::activeModalWidget();
    if (blocking)
        blocking->raise();

    // The keyboard goes to the window that blocks the others, else to the main window.
    if (QWidget* target = blocking ? blocking : main) {
        // Asked with the time of the player's launch, the window manager lets the game take the
        // focus from the program the player left; without it, with the time of the game's own
        // last input.
        if (onWayland() && !handover.activationToken.empty()) {
            // Wayland lets a program ask for the front only with its launcher's token.
            askForActivation(*target, handover.activationToken);
        } else if (!x11::activateForLaunch(*target, handover.startupId)) {
            if (main)
                main->activateWindow();
            if (blocking)
                blocking->activateWindow();
        }
    }
    x11::completeLaunch(handover.startupId);
}

} // namespace lumora::ui
