// The Records window's model: the top-ten table as twenty stored texts and twenty shown texts.
#pragma once

#include "board/controls.h"

#include <array>
#include <string>

namespace lumora {

class Lumora;

inline constexpr int RecordCount = 10;

// One field of the table: the stored text (the file's bytes, Windows-1251, line breaks as CR LF)
// and the label that shows it (UTF-8).
struct RecordField {
    std::string stored = "\r\n"; // the memo's design-time content: one empty line
    Label shown;
    bool touched = false; // loaded from its file or set since start-up
};

struct RecordsWindow {
    RecordsWindow();
    // Indexed by rank - 1.
    std::array<RecordField, RecordCount> names;
    std::array<RecordField, RecordCount> scores;
};

namespace form3 {
void FormCreate(Lumora& app);
void FormShow(Lumora& app);
void FormClose(Lumora& app);
} // namespace form3

} // namespace lumora
