// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on a Wayland desktop.
#include "ui/wayland_desktop.h"

#include "ui/form_widget.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace lumora::ui {

namespace {

// Qt 6.4's Wayland platform asks the compositor to activate the focus window whenever the focus
// moves inside the program (Qt 6.5 dropped it). Such a request sent while the main window
// briefly has the keyboard, between one window of the program and the next (the New-record
// window closing, the Records window opening), reaches the compositor once the next has it, and
// sway flags the main window urgent for nothing. The program asks for activation itself where
// the player wants it.
void stopActivationOnEveryFocusChange()
{
    QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
}

// Maps the window again: a compositor puts a window just mapped on top and gives it the keyboard.
// A dialog's own hiding would end its exec(), so a dialog is hidden and shown as a plain widget.
void showAnew(QWidget& window)
{
    if (auto* form = qobject_cast<FormWidget*>(&window)) {
        form->showAnew();
        return;
    }
    window.QWidget::setVisible(false);
    window.QWidget::setVisible(true);
}

// A compositor may raise the blocked main window over the modal window that blocks it (sway 1.7
// raises a window clicked), or give it the keyboard under it (focus following the mouse): the
// modal window is then hidden or deaf and the game looks frozen. When the main window takes the
// keyboard from a modal window that blocks it, or from another program once that modal window
// has had it, the modal window is shown anew. The main window also has the keyboard for a moment
// when a menu closes before a modal window opens, or between one modal window and the next: a
// modal window that has not had the keyboard yet is left to take it.
void keepModalWindowsAbove(QWidget& mainWindow)
{
    // The modal window that has had the keyboard since it was shown; forgotten once no modal
    // window blocks the main window.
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
            // Shown anew once the focus change is handled, if nothing has changed meanwhile.
            QTimer::singleShot(0, main, [main, window = QPointer<QWidget>(blocking)] {
                if (window && window == QApplication::activeModalWidget() &&
                    QGuiApplication::focusWindow() == main->windowHandle())
                    showAnew(*window);
            });
        });
}

} // namespace

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void fitWaylandDesktop(QWidget& mainWindow)
{
    if (!onWayland())
        return;
    stopActivationOnEveryFocusChange();
    keepModalWindowsAbove(mainWindow);
}

void askForActivation(QWidget& window, const std::string& token)
{
    if (token.empty())
        return;
    // Qt's Wayland platform takes the token for the activation asked for from its environment,
    // as a program started with it does; no program the game starts later inherits it.
    qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    window.activateWindow();
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace lumora::ui
