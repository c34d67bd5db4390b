// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the records files of a play folder and working out a new record's table.
#include "records_files.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lumora::window {

namespace {

// Holds the score table as raw file text and works out from it, with no help from the program,
// what a new score should lead to. Ranks run from 1 to 10 while rows are indexed from 0, so row
// `rank - 1` belongs to a rank throughout. A file that cannot be opened reads as "<missing>",
// which table comparisons treat like other text but which is no number for rankEarned.
std::string wholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "<missing>";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

RecordFiles readRecordFiles(const std::filesystem::path& playFolder)
{
    RecordFiles table;
    for (int rank = 1; rank <= 10; ++rank) {
        const std::string number = std::to_string(rank);
        RecordRow& row = table[static_cast<std::size_t>(rank - 1)];
        row.name = wholeFile(playFolder / "source" / (number + ".txt"));
        row.score = wholeFile(playFolder / "source" / (number + number + ".txt"));
    }
    return table;
}

int rankEarned(const RecordFiles& table, int score)
{
    // The comparison is strict, so a tie ranks below the older entry: against 90, 70, 50, a score
    // of 70 earns rank 3. A blank or non-numeric score makes std::stoi throw.
    for (int rank = 1; rank <= 10; ++rank)
        if (std::stoi(table[static_cast<std::size_t>(rank - 1)].score) < score)
            return rank;
    return 0;
}

RecordFiles withNewRecord(RecordFiles table, int rank, const std::string& name, int score)
{
    // Runs from the bottom up so that each row is copied before it is overwritten. For rank 3,
    // indexes 2 to 8 move to 3 to 9 and the old tenth row drops out. `rank` must be 1 to 10;
    // rankEarned's 0 must not be passed on.
    for (int k = 9; k >= rank; --k)
        table[static_cast<std::size_t>(k)] = table[static_cast<std::size_t>(k - 1)];
    table[static_cast<std::size_t>(rank - 1)] = {name, std::to_string(score)};
    return table;
}

std::string toWindows1251(const std::string& utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
            ++i;
            continue;
        }
        if ((lead & 0xE0) != 0xC0 || i + 1 >= utf8.size())
            throw std::invalid_argument("only Russian letters and ASCII are expected");
        const unsigned point = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        // А arrives as D0 90, giving 0x410 and byte 0xC0; я arrives as D1 8F, giving 0x44F and
        // byte 0xFF. Ё and ё lie outside this run and need their own cases.
        if (point >= 0x410 && point <= 0x44F)
            bytes += static_cast<char>(0xC0 + (point - 0x410));
        else if (point == 0x401)
            bytes += static_cast<char>(0xA8);
        else if (point == 0x451)
            bytes += static_cast<char>(0xB8);
        else
            throw std::invalid_argument("only Russian letters and ASCII are expected");
        i += 2;
    }
    return bytes;
}

std::string describe(const RecordFiles& table)
{
    std::string text;
    for (const RecordRow& row : table) {
        for (const char byte : row.name) {
            // Where char is signed, bytes from 0x80 up would be negative and pass the ASCII test
            // without this cast.
            const auto c = static_cast<unsigned char>(byte);
            if (c < 0x80) {
                text += static_cast<char>(c);
            } else {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
                text += escaped;
            }
        }
        text += " | " + row.score + "\n";
    }
    return text;
}

} // namespace lumora::window
