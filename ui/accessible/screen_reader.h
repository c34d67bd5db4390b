// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game for screen readers, the one entry of the screen-reader layer: Qt is told how to present
// what the windows draw themselves (the board's cards and status lines, the card backs, the
// records table), and the lines the game makes for a player who cannot see it are delivered. The
// layer reads the widgets and the models; it changes neither, and nothing drawn changes.
#pragma once

#include <string>

class QWidget;

namespace lumora::ui::accessible {

// Lets Qt present the program's windows to screen readers. Call it before the windows are made:
// Qt keeps the first presentation it makes of a widget.
void install();

// Lets Qt present the widgets inside `window` anew, once the window is made: Qt presents a widget
// at its first event, which may come while the widget is still being made, before its name or
// its window says what it is.
void presentAnew(QWidget& window);

// Says `line` (UTF-8) through the screen reader at once, for `speaker` (the board, a window),
// as a notification of the main window's status bar. Nothing while no screen reader listens.
void announce(QWidget& speaker, const std::string& line);

// Tells the screen reader which drawn parts of `widget` came, went or changed their names since
// it was last told, and which has the focus: after every event. Nothing for a widget that draws
// no parts, or while no screen reader listens.
void tellChanges(QWidget& widget);

} // namespace lumora::ui::accessible
