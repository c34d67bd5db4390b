// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys pressed in the main window.
#include "ui/keys/main_window_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace lumora::ui {

namespace {

// Opens a menu of the bar with its first item selected, as a desktop program's keys do.
void openMenu(QMenuBar& bar, QAction& title)
{
    bar.setActiveAction(&title);
    QMenu* menu = title.menu();
    if (menu && menu->isVisible() && !menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().constFirst());
}

} // namespace

MainWindowKeys::MainWindowKeys(QWidget& window, QMenuBar& bar,
                               std::initializer_list<QWidget*> widgets,
                               std::function<void()> beforeEachKey)
    : QObject(&window), window_(window), bar_(bar), beforeEachKey_(std::move(beforeEachKey))
{
    window.installEventFilter(this);
    for (QWidget* widget : widgets)
        widget->installEventFilter(this);
    bar.installEventFilter(this);
    for (QAction* title : bar.actions())
        if (QMenu* menu = title->menu())
            menu->installEventFilter(this);
    watchShortcuts(bar.actions());
}

void MainWindowKeys::watchShortcuts(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (!action->shortcuts().isEmpty())
            action->installEventFilter(this);
        if (QMenu* menu = action->menu())
            watchShortcuts(menu->actions());
    }
}

bool MainWindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Qt matches a shortcut before the key reaches any widget (in every keyboard layout, a
    // Russian one included): the window's own step comes before the command, as for any other
    // key of the window, but not for a key given to the bar or an open menu.
    if (event->type() == QEvent::Shortcut) {
        if (window_.isActiveWindow() && !QApplication::activePopupWidget() && !bar_.hasFocus())
            beforeEachKey_();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (auto* menu = qobject_cast<QMenu*>(watched))
        return closeOnEscape(*menu, key);
    // The bar gets the keys that open menus when it holds the keys itself (Alt pressed alone)
    // and when an open menu of it passes on a key that it does not use: they open their menu
    // from there too, whichever title the bar marks or menu stands open.
    if (watched == &bar_) {
        QAction* title = menuTitleFor(key);
        if (title)
            openMenu(bar_, *title);
        return title != nullptr;
    }
    // A key goes to the focus widget first, then up to the window: it is handled once, where it
    // starts.
    QWidget* focus = window_.focusWidget();
    if (watched != (focus ? static_cast<QObject*>(focus) : &window_))
        return false;

    // The window's own step first (a lost game's record offered); a window that it opens takes
    // the key's release.
    bool windowCame = false;
    const QMetaObject::Connection came = connect(qApp, &QGuiApplication::focusWindowChanged, this,
                                                 [&windowCame] { windowCame = true; });
    beforeEachKey_();
    disconnect(came);

    if (QAction* title = menuTitleFor(key)) {
        openMenu(bar_, *title);
        return true;
    }
    // A button clicks when Space is released, and that release went to the other window: the
    // press clicks it instead.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (windowCame && button && key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier) {
        button->click();
        return true;
    }
    return false;
}

bool MainWindowKeys::closeOnEscape(QMenu& menu, const QKeyEvent& key) const
{
    if (key.key() != Qt::Key_Escape)
        return false;
    // The menu's own Escape would leave the bar holding the keys, with its title drawn as any
    // other: closed here, the menu gives them back to the widget that had them, as a chosen item
    // does.
    menu.close();
    // A bar that took the keys before the menu opened (Alt pressed alone) keeps them still; an
    // Escape there is how it gives them back.
    if (bar_.hasFocus()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar_, &escape);
    }
    return true;
}

QAction* MainWindowKeys::menuTitleFor(const QKeyEvent& key) const
{
    const QList<QAction*> titles = bar_.actions();
    if (titles.isEmpty())
        return nullptr;
    if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier)
        return titles.constFirst();
    if (key.modifiers() != Qt::AltModifier || key.key() > 0xFFFF)
        return nullptr;
    // Qt names a letter key by its capital letter, in any script.
    const QChar letter(static_cast<char16_t>(key.key()));
    for (QAction* title : titles)
        if (!title->text().isEmpty() && title->text().front().toUpper() == letter)
            return title;
    return nullptr;
}

} // namespace lumora::ui
