// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window without a caption that shows none on the desktop.
#pragma once

class QWidget;

namespace lumora::desktop {

// An X11 window given no title shows the program's name; a title of one blank shows nothing, as
// a window without a caption should. Closing a window ends its native window and the next
// showing makes a new one, titled from the widget: each one gets the blank while the widget's
// own title is empty.
void keepTitleBlank(QWidget& window);

} // namespace lumora::desktop
