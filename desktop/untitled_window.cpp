// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A blank title for each native window of a window without a caption.
#include "desktop/untitled_window.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace lumora::desktop {

namespace {

class BlankTitle final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WinIdChange && window->windowTitle().isEmpty() &&
            window->windowHandle())
            window->windowHandle()->setTitle(QStringLiteral(" "));
        return false;
    }
};

} // namespace

void keepTitleBlank(QWidget& window) { window.installEventFilter(new BlankTitle(&window)); }

} // namespace lumora::desktop
