// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Names and descriptions in Russian for screen readers: the board's cards and status lines, the
// buttons and the windows. Nothing drawn and nothing the game does changes.
#pragma once

class QWidget;

namespace lumora::ui {

class FormWidget;
class QtPlatform;

// Lets Qt describe the board to screen readers. Call it before the windows are made: Qt keeps the
// first description it makes of a widget.
void installAccessibility();

// Names and describes the platform's board and buttons; call once the main window exists.
void describeWindows(QtPlatform& platform);

// Names and describes one of the program's windows; each window does it when it is made.
void describeWindow(FormWidget& window);

// What a screen reader says for a widget whose own text does not say it (a picture, a window
// without a caption), in UTF-8. For the windows' own controls.
void describe(QWidget& widget, const char* name, const char* description = "");

} // namespace lumora::ui
