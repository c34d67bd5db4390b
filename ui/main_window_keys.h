// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys pressed in the main window, on the board or a button: after a lost game the record offer
// comes before the key acts, as at the first mouse movement; F10 and Alt with a menu title's
// first letter open the menus, wherever the keys are, and Escape closes an open one at once.
#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QMenu;

namespace lumora::ui {

class MainForm;
class QtPlatform;

class MainWindowKeys final : public QObject {
public:
    // Watches the keys of the window's own widgets, of the bar and of the bar's menus; the bar's
    // other keys and the levels submenu's are Qt's.
    MainWindowKeys(QtPlatform& platform, MainForm& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Escape on a menu of the bar closes it and leaves the keys where they were before it opened.
    bool closeOnEscape(QMenu& menu, const QKeyEvent& key) const;

    // The menu title a key opens: F10 the first, Alt and a letter the title that begins with it.
    QAction* menuTitleFor(const QKeyEvent& key) const;

    QtPlatform& platform_;
    MainForm& window_;
};

} // namespace lumora::ui
