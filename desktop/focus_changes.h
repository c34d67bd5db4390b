// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Focus changes inside the program stay inside it: none asks the desktop for attention.
#pragma once

namespace lumora::desktop {

// Qt 6.4's Wayland platform asks the compositor to activate the focus window whenever the focus
// moves inside the program (Qt 6.5 dropped it). Such a request sent while the main window briefly
// has the keyboard, between one window of the program and the next (the New-record window
// closing, the Records window opening), reaches the compositor once the next has it, and sway
// flags the main window urgent for nothing. The program asks for activation itself where the
// player wants it. Does nothing elsewhere; once is enough.
void stopActivationOnEveryFocusChange();

} // namespace lumora::desktop
