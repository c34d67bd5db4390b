// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. The secondary windows' texts as a screen reader reads them
// where what they show would read badly aloud: the Help window's rules in whole sentences, line
// by line, in words without symbols; and About's contact line as the link it is, saying what
// Enter does. What the windows show does not change.
#pragma once

class QAccessibleInterface;
class QObject;

namespace lumora::ui::accessible {

// The presentation of `object` when it is one of these texts; nothing otherwise.
QAccessibleInterface* dialogTextPresentation(QObject* object);

} // namespace lumora::ui::accessible
