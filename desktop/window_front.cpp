// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Bringing a window to the front.
#include "desktop/window_front.h"

#include "desktop/wayland/activation.h"
#include "desktop/wayland/sway.h"
#include "desktop/x11/task_bar.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace lumora::desktop {

namespace {

// The window that showAnew hides and shows just now; the program has one event loop.
const QWidget* beingShownAnew = nullptr;

// A compositor that grants an activation has given the window the keyboard well within this.
constexpr int activationAnswerMs = 300;
// A menu closes and gives the keyboard back to the window it belongs to well within this.
constexpr int menuClosingMs = 1000;

// A window of the program's that holds the keyboard, not a menu's.
bool isWindowOfTheGame(const QWindow* window) { return window && window->type() != Qt::Popup; }

// One bringing back of a window: it waits until a window of the game has the keyboard, asks the
// compositor to activate the window, then takes the next steps. A child of the window, which ends
// it if it goes first; it ends itself when done.
class BringingBack final : public QObject {
public:
    explicit BringingBack(QWidget& window) : QObject(&window), window_(window)
    {
        answer_.setSingleShot(true);
        connect(&answer_, &QTimer::timeout, this, &BringingBack::unlessActivated);
        if (isWindowOfTheGame(QGuiApplication::focusWindow())) {
            inTheGame_ = true;
            ask();
            return;
        }
        // A request made on behalf of a menu is refused: its surface is gone once it has closed.
        // A compositor may leave the keyboard nowhere once the menu has gone (KWin 5.27 gives it
        // back to the main window only with the next key, which a key let go before the menu
        // closed does not bring): then the activation is asked all the same, a moment later.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &BringingBack::focusMoved);
        menuClosed_.setSingleShot(true);
        connect(&menuClosed_, &QTimer::timeout, this, [this] {
            disconnect(qApp, nullptr, this, nullptr);
            ask();
        });
        menuClosed_.start(menuClosingMs);
    }

private:
    void focusMoved(QWindow* focus)
    {
        if (!isWindowOfTheGame(focus))
            return;
        disconnect(qApp, nullptr, this, nullptr);
        menuClosed_.stop();
        inTheGame_ = true;
        ask();
    }

    void ask()
    {
        if (!window_.isVisible() || !window_.windowHandle()) {
            deleteLater();
            return;
        }
        // Qt asks with the last input's serial on the window that has the keyboard: a
        // compositor grants it for the player's own click or key in the game.
        window_.windowHandle()->requestActivate();
        answer_.start(activationAnswerMs);
    }

    // The steps after the activation asked for: the compositor's own way, else showing anew.
    void unlessActivated()
    {
        deleteLater();
        if (!window_.isVisible() || !window_.windowHandle())
            return;
        const QWindow* focus = QGuiApplication::focusWindow();
        if (!isWindowOfTheGame(focus) && inTheGame_)
            return; // the player has gone on to another program
        // Sway's activation at most gives the keyboard, never raises: its own focus command
        // does both, and does no harm to a window on top already.
        if (wayland::sway::focus(*window_.windowHandle()) || focus == window_.windowHandle())
            return;
        showAnew(window_);
    }

    QWidget& window_;
    // Whether a window of the game had the keyboard when the activation was asked: once it has
    // gone, the player is in another program. Where it never came back after the menu, the
    // compositor left the keyboard nowhere.
    bool inTheGame_ = false;
    QTimer answer_;
    QTimer menuClosed_;
};

} // namespace

void showInFront(QWidget& window)
{
    // A window minimised by the desktop comes back.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    if (window.isVisible() && wayland::isSession()) {
        bringBack(window);
        return;
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void bringBack(QWidget& window) { new BringingBack(window); }

void showAnew(QWidget& window)
{
    const QScopedValueRollback<const QWidget*> unseen(beingShownAnew, &window);
    // A dialog's own hiding would end its exec(): it is hidden and shown as a plain widget.
    window.QWidget::setVisible(false);
    window.QWidget::setVisible(true);
}

bool isShownAnew(const QWidget& window) { return beingShownAnew == &window; }

void leaveOutOfTaskBar(QWidget& window) { x11::leaveOutOfTaskBar(window); }

} // namespace lumora::desktop
