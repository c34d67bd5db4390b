// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. The Records window's table for screen readers: ten rows,
// each read as one line ("1 место, Алексей, 5400") from the two labels that show it, in place of
// twenty words read apart.
#pragma once

#include "records/records_window.h"
#include "ui/accessible/drawn_part_p.h"

#include <vector>

namespace lumora::ui::accessible {

class RecordsTableAccessible final : public DrawnPartsWidget {
public:
    // `table` holds the labels Label3..Label22 of the Records window.
    explicit RecordsTableAccessible(QWidget* table);
    ~RecordsTableAccessible() override;

protected:
    // The ten rows, by rank.
    std::vector<QAccessibleInterface*> shownParts() const override { return rows_; }

private:
    std::vector<QAccessibleInterface*> rows_; // ranks 1..10
    std::vector<QAccessible::Id> rowIds_;
};

} // namespace lumora::ui::accessible
