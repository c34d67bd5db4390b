// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. Lines said through the screen reader as notifications that
// show: the way a line that does not belong to the focused control is heard at once (the name of
// a part changed in place is not heard on this platform). Each line is a notification of its
// own, so that a line said twice is heard twice and a screen reader reading a line late still
// reads that line.
#pragma once

#include <QObject>
#include <QString>

#include <deque>

class QAccessibleInterface;
class QWidget;

namespace lumora::ui::accessible {

class NotificationLines final : public QObject {
    Q_OBJECT
public:
    // The lines of the widget that says them (the board, a window); they go with it.
    static NotificationLines& of(QWidget& speaker);
    ~NotificationLines() override;

    void say(const QString& line);

private:
    explicit NotificationLines(QWidget& speaker);

    QWidget& speaker_;
    std::deque<QAccessibleInterface*> lines_; // the last few, kept for a screen reader still reading
};

} // namespace lumora::ui::accessible
