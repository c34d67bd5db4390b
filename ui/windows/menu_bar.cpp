// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/menu_bar.h"

#include <QStyleOptionMenuItem>

namespace lumora::ui {

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    // The bar has the focus only while the keys work it. The style draws a title as chosen only
    // when it is also pressed in; a title under the mouse stays as it was.
    if (hasFocus() && (option->state & QStyle::State_Selected))
        option->state |= QStyle::State_Sunken;
}

} // namespace lumora::ui
