// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. Tells screen readers which drawn part of a widget has the
// focus (a card under the keyboard cursor, a card back in the chooser): the platform names the
// widget when it takes the focus, so the part's focus event follows that; and again whenever the
// part changes, the widget itself when the part goes.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QAccessibleInterface;
class QWidget;

namespace lumora::ui::accessible {

class DrawnPartFocus final : public QObject {
public:
    // `focusedPart` gives the part that has the focus while the widget has it, or nothing.
    DrawnPartFocus(QWidget& widget, std::function<QAccessibleInterface*()> focusedPart);

    // Tells of the focused part if it is another than the one told of last.
    void tellIfChanged();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell(QAccessibleInterface* part);
    // Whether the keys go to the widget: it has the focus and no menu is open.
    bool hasKeys() const;

    QWidget& widget_;
    std::function<QAccessibleInterface*()> focusedPart_;
    QAccessibleInterface* told_ = nullptr;
    QTimer afterFocusIn_;
};

} // namespace lumora::ui::accessible
