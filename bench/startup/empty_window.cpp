// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up figures: an empty Qt window of the main window's client size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(497, 321);
    window.move(191, 114);
    window.show();
    return QApplication::exec();
}
