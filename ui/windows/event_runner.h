// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows need of the program they show: its models and handlers, and the running of a
// handler for one of their events, after which the screen is brought up to date.
#pragma once

#include "app/lumora.h"

#include <functional>

namespace lumora::ui {

class EventRunner {
public:
    virtual Lumora& app() = 0;

    // Runs a handler of a window's event through the dispatcher, then brings the screen up to date.
    virtual void run(const std::function<void()>& handler) = 0;
    // Runs a handler of the main window's input (a menu command, a button, the pointer moving
    // over the board), unless a modal window or box stands open: the main window takes no input
    // then, however it was queued.
    virtual void runMainWindowInput(const std::function<void()>& handler) = 0;
    // Runs a command of the board given in the main window, as runMainWindowInput runs a handler;
    // what it changed is told to screen readers.
    virtual void play(const BoardCommand& command) = 0;
    // Brings the screen up to date with the model after an event that ran no handler of its own.
    virtual void refresh() = 0;

protected:
    ~EventRunner() = default;
};

} // namespace lumora::ui
