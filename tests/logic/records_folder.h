// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The records tests' play folder: empty but for the `source` folder the twenty records files go
// in, with the table written in one call and a count of what else is left there.
#pragma once

#include "support/play_folder.h"

#include <array>
#include <cstddef>
#include <string>

namespace lumora::testing {

class RecordsFolder : public PlayFolder {
public:
    RecordsFolder();

    // The twenty files from names and scores of ranks 1..10 (bytes as they go into the files).
    void writeTable(const std::array<std::string, 10>& names,
                    const std::array<std::string, 10>& scores) const;

    // The entries of `source` other than the twenty records files (left-over temporary files).
    std::size_t strayEntries() const;
};

} // namespace lumora::testing
