// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menu bar: a title that holds the keys (Alt pressed alone, then the arrows) is
// drawn as a chosen title, as when its menu is open, so that the player sees where the keys went.
#pragma once

#include <QMenuBar>

namespace lumora::ui {

class MenuBar final : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

} // namespace lumora::ui
