// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Activation asked of a Wayland compositor.
#include "desktop/wayland/activation.h"

#include <QGuiApplication>
#include <QWidget>

namespace lumora::desktop::wayland {

bool isSession() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void askForActivation(QWidget& window, const std::string& token)
{
    if (token.empty())
        return;
    // Qt's Wayland platform takes the token for the activation asked for from its environment,
    // as a program started with it does; no program the game starts later inherits it.
    qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    window.activateWindow();
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace lumora::desktop::wayland
