// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells screen readers which drawn part of a widget has the focus (a card under the keyboard
// cursor, a card back in the chooser): the platform names the widget when it takes the focus,
// so the part's focus event follows that; and again whenever the part changes.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QAccessibleInterface;
class QWidget;

namespace lumora::ui {

class FocusAnnouncer final : public QObject {
public:
    // `focusedPart` gives the part that has the focus while the widget has it, or nothing.
    FocusAnnouncer(QWidget& widget, std::function<QAccessibleInterface*()> focusedPart);

    // Announces the focused part if it is another than the one announced last.
    void announceIfChanged();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announce(QAccessibleInterface* part);
    // Whether the keys go to the widget: it has the focus and no menu is open.
    bool hasKeys() const;

    QWidget& widget_;
    std::function<QAccessibleInterface*()> focusedPart_;
    QAccessibleInterface* announced_ = nullptr;
    QTimer afterFocusIn_;
};

} // namespace lumora::ui
