// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys pressed in the main window, on the board or a button: the window's own step comes before
// the key acts (after a lost game, the record offer, as at the first mouse movement), a menu
// command's shortcut included; F10 and Alt with a menu title's first letter open the menus,
// wherever the keys are, and Escape closes an open one at once.
#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <initializer_list>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace lumora::ui {

class MainWindowKeys final : public QObject {
public:
    // Watches the keys of the window, of its own `widgets`, of its menu bar and of the bar's
    // menus, and the shortcuts of the menus' commands; the bar's other keys and the levels
    // submenu's are Qt's. `beforeEachKey` runs before a key of the window or its widgets acts.
    MainWindowKeys(QWidget& window, QMenuBar& bar, std::initializer_list<QWidget*> widgets,
                   std::function<void()> beforeEachKey);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchShortcuts(const QList<QAction*>& actions);

    // Escape on a menu of the bar closes it and leaves the keys where they were before it opened.
    bool closeOnEscape(QMenu& menu, const QKeyEvent& key) const;

    // The menu title a key opens: F10 the first, Alt and a letter the title that begins with it.
    QAction* menuTitleFor(const QKeyEvent& key) const;

    QWidget& window_;
    QMenuBar& bar_;
    std::function<void()> beforeEachKey_;
};

} // namespace lumora::ui
