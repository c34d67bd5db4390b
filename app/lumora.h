// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The running program: its six windows' models, the platform they are shown on, and the one
// dispatcher through which every event handler runs.
#pragma once

#include "board/main_window.h"
#include "board/platform.h"
#include "dialogs/chooser.h"
#include "dialogs/field_colour.h"
#include "game/announcements.h"
#include "game/board_command.h"
#include "records/new_record.h"
#include "records/records_window.h"

#include <functional>
#include <string>
#include <vector>

namespace lumora {

// A line for a player who cannot see the screen, said by one of the windows.
struct SpokenLine {
    FormId window;
    std::string text; // UTF-8
    friend bool operator==(const SpokenLine&, const SpokenLine&) = default;
};

class Lumora {
public:
    explicit Lumora(Platform& desktop) : platform(desktop) {}
    Lumora(const Lumora&) = delete;
    Lumora& operator=(const Lumora&) = delete;

    Platform& platform;

    MainWindow form1;              // the board, status lines, buttons and game variables
    RecordsWindow form3;           // the records table
    NewRecordWindow form5;         // the name of a new record
    ChooserWindow form6;           // the current card back
    ColourDialogState colorDialog1; // the field-colour dialog's remembered colours

    // Seeds the generator from the clock and runs the creation events of the six windows in
    // order; a failing creation event is reported and start-up goes on.
    void startUp();

    // Runs one event handler. A failure ends it where it happened; it is reported in the error
    // box and the program goes on. Returns false when the handler failed. `beforeReport` runs
    // between the failure and its report.
    bool dispatch(const std::function<void()>& handler,
                  const std::function<void()>& beforeReport = {});

    // Runs a command of the board through dispatch, and keeps the line that tells a player who
    // cannot see the board what it changed, said by the main window. Returns false when the
    // handler failed.
    bool play(const BoardCommand& command);
    // Keeps a line for `window` to say (a handler's news that the window does not show).
    void tell(FormId window, std::string line);
    // The lines kept since they were last taken, oldest first: a command may run inside another
    // one's modal window (the flip-back under the New-record window).
    std::vector<SpokenLine> takeAnnouncements();

    // The window events the platform raises; they run through dispatch.
    void formShown(FormId form);
    // Runs the window's close event. Every window closes whatever its close event did: a
    // blocking window can always be left, and the main window's close ends the program even
    // when its record check failed (the failure is reported first), so that a table that
    // cannot be read never keeps the player from quitting.
    void formClosing(FormId form);

private:
    BoardNarrator narrator_;
    std::vector<SpokenLine> announcements_;
};

// The error box's text: the message with a full stop appended when its last character comes
// after "." in character order.
std::string errorBoxText(const std::string& message);

} // namespace lumora
