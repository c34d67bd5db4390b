// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The records tests' play folder.
#include "logic/records_folder.h"

#include "records/records_files.h"

#include <filesystem>
#include <set>

namespace lumora::testing {

// The folder has to exist before strayEntries runs, since directory_iterator throws on a missing
// one.
RecordsFolder::RecordsFolder() : PlayFolder(Start::Empty) { makeFolder("source"); }

void RecordsFolder::writeTable(const std::array<std::string, 10>& names,
                               const std::array<std::string, 10>& scores) const
{
    for (int rank = 1; rank <= 10; ++rank) {
        // Ranks start at 1 and the arrays at 0: rank 10 takes names[9] and scores[9], the score
        // going to source\1010.txt.
        write(nameFilePath(rank), names[static_cast<std::size_t>(rank - 1)]);
        write(scoreFilePath(rank), scores[static_cast<std::size_t>(rank - 1)]);
    }
}

std::size_t RecordsFolder::strayEntries() const
{
    // Paths are compared as text, so both sides are built through path(). A records file that is
    // missing changes nothing in the count.
    std::set<std::filesystem::path> expected;
    for (int rank = 1; rank <= 10; ++rank) {
        expected.insert(path(nameFilePath(rank)));
        expected.insert(path(scoreFilePath(rank)));
    }
    std::size_t stray = 0;
    // Not recursive: a subfolder counts as one entry, whatever it holds.
    for (const auto& entry : std::filesystem::directory_iterator(path("source")))
        stray += expected.count(entry.path()) == 0 ? 1 : 0;
    return stray;
}

} // namespace lumora::testing
