// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. The Records window's table for screen readers: ten rows, each read as one line ("1 место:
// Алексей, 5400") from the two labels that show it, in place of twenty words read apart.
#pragma once

#include "records/records_window.h"

#include <QAccessibleWidget>

#include <vector>

namespace lumora::ui::accessible {

class RecordRow;

class RecordsTableAccessible final : public QAccessibleWidget {
public:
    // `table` holds the labels Label3..Label22 of the Records window.
    explicit RecordsTableAccessible(QWidget* table);
    ~RecordsTableAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    std::vector<RecordRow*> rows_; // ranks 1..10
    std::vector<QAccessible::Id> rowIds_;
};

} // namespace lumora::ui::accessible
