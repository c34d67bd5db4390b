// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Modal windows kept above the main window they block.
#include "desktop/modal_windows.h"

#include "desktop/wayland/activation.h"
#include "desktop/window_front.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace lumora::desktop {

void keepModalWindowsAbove(QWidget& mainWindow)
{
    if (!wayland::isSession())
        return;
    // The main window also has the keyboard for a moment when a menu closes before a modal window
    // opens, or between one modal window and the next: a modal window that has not had the
    // keyboard yet is left to take it. This is the modal window that has had the keyboard since it
    // was shown; forgotten once no modal window blocks the main window.
    auto hadTheKeyboard = std::make_shared<QPointer<QWindow>>();
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, &mainWindow,
        [main = QPointer<QWidget>(&mainWindow), hadTheKeyboard](QWindow* focused) {
            QWidget* blocking = QApplication::activeModalWidget();
            if (!main || !blocking || blocking == main) {
                hadTheKeyboard->clear();
                return;
            }
            if (focused == blocking->windowHandle())
                *hadTheKeyboard = focused;
            if (focused != main->windowHandle() || *hadTheKeyboard != blocking->windowHandle())
                return;
            // Brought back once the focus change is handled, if nothing has changed meanwhile.
            QTimer::singleShot(0, main, [main, window = QPointer<QWidget>(blocking)] {
                if (window && window == QApplication::activeModalWidget() &&
                    QGuiApplication::focusWindow() == main->windowHandle())
                    bringBack(*window);
            });
        });
}

} // namespace lumora::desktop
