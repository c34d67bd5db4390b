// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Says a line through the screen reader as a notification that shows: the way a line that does
// not belong to the focused control is heard at once (the name of a part changed in place is
// not heard on this platform). Each line is a notification of its own, so that a line said
// twice is heard twice and a screen reader reading a line late still reads that line.
#pragma once

#include <QAccessible>
#include <QString>

#include <deque>

class QAccessibleInterface;

namespace lumora::ui {

class Announcer {
public:
    // The lines belong to `owner` (the board, a window), which outlives the announcer.
    explicit Announcer(QAccessibleInterface& owner) : owner_(owner) {}
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    void announce(const QString& line);

private:
    QAccessibleInterface& owner_;
    std::deque<QAccessibleInterface*> lines_; // the last few, kept for a screen reader still reading
};

} // namespace lumora::ui
