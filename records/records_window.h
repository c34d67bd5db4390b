// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Records window's model: the top-ten table as twenty stored texts and twenty shown texts.
#pragma once

#include "board/controls.h"

#include <array>
#include <string>
#include <string_view>

namespace lumora {

class Lumora;

inline constexpr int RecordCount = 10;

// One field of the table: the stored text (the file's bytes, Windows-1251, line breaks as CR LF)
// and the label that shows it (UTF-8).
struct RecordField {
    std::string stored = "\r\n"; // the memo's design-time content: one empty line
    Label shown;
    // The stored text is the player's: loaded from its file, typed, or moved from such a field.
    // A field whose file was never read (loading stopped before it) holds nothing of theirs,
    // wherever the table moves it, and the save leaves the file it stands for as it is.
    bool holdsPlayersText = false;

    // Sets the stored text as a memo takes it: every line break becomes CR LF.
    void setStored(std::string_view bytes);
    // Takes the text of the field above as a row moves down, never read if that one was.
    void takeFrom(const RecordField& above);
};

struct RecordsWindow {
    RecordsWindow();
    // Indexed by rank - 1.
    std::array<RecordField, RecordCount> names;
    std::array<RecordField, RecordCount> scores;

    RecordField& name(int rank) { return names[static_cast<std::size_t>(rank - 1)]; }
    RecordField& score(int rank) { return scores[static_cast<std::size_t>(rank - 1)]; }
    const RecordField& name(int rank) const { return names[static_cast<std::size_t>(rank - 1)]; }
    const RecordField& score(int rank) const { return scores[static_cast<std::size_t>(rank - 1)]; }

    // The failure of the record check already reported for the lost game in progress (empty
    // when none): the same failure is reported once per lost game, not at every movement.
    std::string lostGameFailure;
};

// Rank 1..10 of the table as a screen reader reads it, from the texts its two labels show:
// "1 место, Алексей, 5400"; a row without a name says so.
std::string recordRowWords(int rank, const std::string& name, const std::string& score);

namespace form3 {
void FormCreate(Lumora& app); // loads the twenty files, then fills the labels
void FormShow(Lumora& app);   // refreshes the labels from the stored texts
void FormClose(Lumora& app);  // blanks the main window's result line, then saves the files
} // namespace form3

} // namespace lumora
