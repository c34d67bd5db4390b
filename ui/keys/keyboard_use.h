// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the player plays with the keys or the mouse just now: keyboard focus frames show only
// while the keys are in use, so a mouse player sees the windows as they always were.
#pragma once

class QKeyEvent;
class QWidget;

namespace lumora::ui {

// True once a key has been pressed in the program, false again at the next mouse button press.
bool keyboardInUse();

// Repaints `widget` whenever keyboardInUse() changes.
void repaintWhenInputChanges(QWidget& widget);

// Whether `widget` draws its focus frame: while it has the focus and the keys are in use.
bool showsFocusFrame(const QWidget& widget);

// Space, Return or Enter (the keypad's too) with no other modifier: the key that does what a
// click does on the control the keyboard marks.
bool isActivationKey(const QKeyEvent& key);

} // namespace lumora::ui
