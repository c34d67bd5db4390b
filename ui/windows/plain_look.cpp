// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of every window, the same on every desktop.
#include "ui/windows/plain_look.h"

#include <QApplication>
#include <QFont>

namespace lumora::ui {

void keepDesktopStyleAway() { QApplication::setDesktopSettingsAware(false); }

void usePlainLook()
{
    // The style first: setting a style polishes the application's palette anew. Fusion draws with
    // the palette; a desktop's own style (Adwaita-Dark) would draw its own colours.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(plainPalette());
    // The menu bar keeps its height, and the main window its size, under a desktop's larger font.
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
}

QPalette plainPalette()
{
    // Fusion's light colours, as Qt 6.4 derives them from its window grey. Fusion's own standard
    // palette is no source: it turns dark when the desktop says its appearance is dark.
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    const QColor shadow = dark.darker(135);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);

    QPalette palette;
    const auto everywhere = [&palette](QPalette::ColorRole role, const QColor& colour) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, colour);
    };
    everywhere(QPalette::WindowText, Qt::black);
    everywhere(QPalette::Button, window);
    everywhere(QPalette::Light, window.lighter(150));
    everywhere(QPalette::Midlight, window.darker(130).lighter(110));
    everywhere(QPalette::Dark, dark);
    everywhere(QPalette::Mid, window.darker(130));
    everywhere(QPalette::Text, Qt::black);
    everywhere(QPalette::BrightText, Qt::white);
    everywhere(QPalette::ButtonText, Qt::black);
    everywhere(QPalette::Base, Qt::white);
    everywhere(QPalette::Window, window);
    everywhere(QPalette::Shadow, shadow);
    everywhere(QPalette::Highlight, QColor(48, 140, 198));
    everywhere(QPalette::HighlightedText, Qt::white);
    everywhere(QPalette::Link, Qt::blue);
    everywhere(QPalette::LinkVisited, Qt::magenta);
    everywhere(QPalette::AlternateBase, QColor(247, 247, 247));
    everywhere(QPalette::NoRole, Qt::black);
    everywhere(QPalette::ToolTipBase, QColor(255, 255, 220));
    everywhere(QPalette::ToolTipText, Qt::black);
    everywhere(QPalette::PlaceholderText, placeholder);
    // A disabled control: grey text on the window's grey.
    const QColor disabledText(190, 190, 190);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

} // namespace lumora::ui
