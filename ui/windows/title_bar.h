// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title bar the game draws on its windows where the desktop leaves the frames to the program
// (Wayland without server-side frames: GNOME's mutter): only the buttons that work for the
// window, and its whole title.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

#include <optional>

namespace lumora::ui {

class TitleBar final : public QWidget {
    Q_OBJECT
public:
    enum class Button { Minimise, Close };
    static constexpr int Height = 30;

    // Gives `window`, a top-level window never shown yet, a bar of its own where the desktop
    // leaves the frames to the program, and nothing elsewhere: the window loses the frame the
    // toolkit would draw (its flags keep only its type, and no frame) and, when it first shows,
    // grows by the bar's height with its contents below it (its contents margins grow by the
    // bar; its children that no layout places move down with them). The bar offers the buttons
    // that the window's flags asked of the frame. Returns the bar, or nothing.
    static TitleBar* giveOwnFrame(QWidget& window);
    // The same whatever the desktop.
    static TitleBar* attach(QWidget& window);
    // The flags of a window with the game's own frame, for `flags` asked of a frame.
    static Qt::WindowFlags frameless(Qt::WindowFlags flags);

    // The buttons the window offers, from the right: close where the window has a close box,
    // minimise where it can be minimised alone (the main window). None maximises: every window of
    // the game keeps its size.
    const QList<Button>& buttons() const { return buttons_; }
    QRect buttonRect(Button button) const;
    // The title as the bar draws it: whole, centred over the bar, or in the room the buttons
    // leave; cut short only where even that room is too narrow.
    QString shownTitle() const;
    QRect titleRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TitleBar(QWidget& window, QList<Button> buttons);
    void makeRoom();
    std::optional<Button> buttonAt(const QPoint& at) const;

    QWidget& window_;
    const QList<Button> buttons_;
    bool roomMade_ = false;
    bool blocked_ = false; // by a modal window: the toolkit gives the bar no input
    std::optional<Button> pressed_;
    std::optional<Button> hovered_;
};

} // namespace lumora::ui
