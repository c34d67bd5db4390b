// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plain Qt program that says which colours the desktop style of its environment gives it: the
// palette's window and text colours ("#323232 #f0f0f0"), then it ends. A test that runs the game
// under a dark style asks it first, so that it knows the style takes effect on this machine.
#include <QApplication>
#include <QPalette>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QPalette palette = QApplication::palette();
    std::printf("%s %s\n", palette.color(QPalette::Window).name().toUtf8().constData(),
                palette.color(QPalette::WindowText).name().toUtf8().constData());
    return 0;
}
