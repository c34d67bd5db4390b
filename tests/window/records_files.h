// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The records table as the twenty files of a play folder hold it, byte for byte, and what a new
// record must make of it; worked out here independently of the program.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace lumora::window {

struct RecordRow {
    std::string name;  // Windows-1251 bytes
    std::string score; // decimal text
    friend bool operator==(const RecordRow&, const RecordRow&) = default;
};

using RecordFiles = std::array<RecordRow, 10>;

// Reads source\1.txt … source\10.txt and source\11.txt … source\1010.txt.
RecordFiles readRecordFiles(const std::filesystem::path& playFolder);

// The rank (1..10) a score earns: the first whose score is lower; 0 for none.
int rankEarned(const RecordFiles& table, int score);

// The table after the entry of `name` (Windows-1251) with `score` at `rank`.
RecordFiles withNewRecord(RecordFiles table, int rank, const std::string& name, int score);

// Russian text as a Windows-1251 file holds it: А…я, Ё and ё; ASCII stays as it is.
std::string toWindows1251(const std::string& utf8);

std::string describe(const RecordFiles& table);

} // namespace lumora::window
