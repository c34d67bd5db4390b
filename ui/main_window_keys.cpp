// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys pressed in the main window.
#include "ui/main_window_keys.h"

#include "records/record_check.h"
#include "ui/board_widget.h"
#include "ui/main_form.h"
#include "ui/qt_platform.h"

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

MainWindowKeys::MainWindowKeys(QtPlatform& platform, MainForm& window)
    : QObject(&window), platform_(platform), window_(window)
{
    for (QWidget* widget : {static_cast<QWidget*>(&window), window.board()->parentWidget(),
                            static_cast<QWidget*>(window.board()),
                            static_cast<QWidget*>(window.button1()),
                            static_cast<QWidget*>(window.button2())})
        widget->installEventFilter(this);
    window.menu()->installEventFilter(this);
    for (QAction* title : window.menu()->actions())
        if (QMenu* menu = title->menu())
            menu->installEventFilter(this);
}

bool MainWindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (auto* menu = qobject_cast<QMenu*>(watched))
        return closeOnEscape(*menu, key);
    // The bar gets the keys that open menus when it holds the keys itself (Alt pressed alone)
    // and when an open menu of it passes on a key that it does not use: they open their menu
    // from there too, whichever title the bar marks or menu stands open.
    if (watched == window_.menu()) {
        QAction* title = menuTitleFor(key);
        if (title)
            openMenu(*window_.menu(), *title);
        return title != nullptr;
    }
    // A key goes to the focus widget first, then up to the window: it is handled once, where it
    // starts.
    QWidget* focus = window_.focusWidget();
    if (watched != (focus ? static_cast<QObject*>(focus) : &window_))
        return false;

    // A lost game's record is offered first; the window that asks takes the key's release.
    bool windowCame = false;
    const QMetaObject::Connection came = connect(qApp, &QGuiApplication::focusWindowChanged, this,
                                                 [&windowCame] { windowCame = true; });
    platform_.runMainWindowInput([this] { form1::FormMouseMove(platform_.app()); });
    disconnect(came);

    if (QAction* title = menuTitleFor(key)) {
        openMenu(*window_.menu(), *title);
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
    QMenuBar* bar = window_.menu();
    if (bar->hasFocus()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
    }
    return true;
}

QAction* MainWindowKeys::menuTitleFor(const QKeyEvent& key) const
{
    const QList<QAction*> titles = window_.menu()->actions();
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
