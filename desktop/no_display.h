// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A start without a display it can reach ends with one line that says so, and status 1, where Qt
// would abort telling the player to reinstall the program.
#pragma once

#include <string>

namespace lumora::desktop {

// What the command line asked of the window system: Qt's -platform and -display, "" when not
// given.
struct DisplayWish {
    std::string platform;
    std::string display;
};

// The line said when no window system could be started: no display named at all, a display
// named that cannot be reached, or a platform asked for by name that does not start. It reads
// the environment (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY) as Qt does.
std::string noDisplayLine(const DisplayWish& wish);

// Watches the making of the application: while it lives, Qt's messages wait. If no platform can
// be started, the line is said and the program ends with status 1 (the messages that waited, but
// for the debugging ones the player asked for, are the same news at length). Otherwise started()
// lets the messages through as they came, and Qt's own handling goes on.
class NoDisplayWatch {
public:
    explicit NoDisplayWatch(const DisplayWish& wish);
    ~NoDisplayWatch();
    NoDisplayWatch(const NoDisplayWatch&) = delete;
    NoDisplayWatch& operator=(const NoDisplayWatch&) = delete;

    void started();
};

} // namespace lumora::desktop
