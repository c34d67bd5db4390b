// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Focus changes that ask the desktop for nothing.
#include "desktop/focus_changes.h"

#include "desktop/wayland/activation.h"

#include <QGuiApplication>

namespace lumora::desktop {

void stopActivationOnEveryFocusChange()
{
    if (wayland::isSession())
        QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
}

} // namespace lumora::desktop
