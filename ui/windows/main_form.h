// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window in Qt: the menu, the board drawn from the model, the two buttons.
#pragma once

#include "ui/windows/form_widget.h"

#include <QPushButton>

class QMenuBar;

namespace lumora::ui {

class BoardWidget;

class MainForm final : public FormWidget {
    Q_OBJECT
public:
    explicit MainForm(EventRunner& runner);

    void syncFromModel() override;
    void preparePictures(std::vector<std::string>& failures) override;

    // The program the window shows.
    const Lumora& app() const { return runner_.app(); }
    QMenuBar* menu() const { return menu_; }
    BoardWidget* board() const { return board_; }
    QPushButton* button1() const { return button1_; }
    QPushButton* button2() const { return button2_; }

private:
    void buildMenu();

    QMenuBar* menu_;
    BoardWidget* board_;
    QPushButton* button1_;
    QPushButton* button2_;
};

} // namespace lumora::ui
