// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. The main window's status bar for screen readers, a part
// with no widget of its own and the window's last child: its lines are the side panel's facts as
// they stand, which a screen reader's status-bar command reads at any moment. Every line the
// game says is a notification under the bar: a screen reader speaks a notification of a status
// bar without its role word, and brailles and keeps in its history the label the notification
// holds, so each line is a notification with no name of its own and one label that carries the
// line. Each line is a notification of its own, so that a line said twice is heard twice and a
// screen reader reading a line late still reads that line.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QAccessibleInterface;
class QRect;
class QWidget;

namespace lumora::ui::accessible {

class StatusBarPart;

class StatusBar final : public QObject {
    Q_OBJECT
public:
    // The bar of `window`, the main window; made at the first call, it goes with the window.
    static StatusBar& of(QWidget& window);
    ~StatusBar() override;

    QAccessibleInterface* part() const;
    void say(const QString& line);

private:
    explicit StatusBar(QWidget& window);

    StatusBarPart* bar_;
    std::vector<QAccessibleInterface*> facts_; // as many as the most the bar reads at once
    // The last few lines, each a notification and its label, kept for a screen reader still
    // reading them.
    std::deque<std::array<QAccessibleInterface*, 2>> lines_;
};

} // namespace lumora::ui::accessible
