// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Records window's table, row by row, for screen readers.
#include "ui/accessible/records_table_accessible_p.h"

#include "records/records_window.h"
#include "ui/accessible/drawn_part_p.h"

#include <QLabel>

namespace lumora::ui::accessible {

// Rank r of the table: its name label Label<12 + r> and score label Label<2 + r>.
class RecordRow final : public DrawnPart {
public:
    RecordRow(QAccessibleInterface& table, int rank)
        : DrawnPart(table), table_(*table.object()), rank_(rank)
    {
    }

    QString text(QAccessible::Text which) const override
    {
        if (which != QAccessible::Name)
            return {};
        // A name kept with a line break in it is read on one line.
        return QString::fromStdString(recordRowWords(rank_, shown(12 + rank_).simplified().toStdString(),
                                                     shown(2 + rank_).simplified().toStdString()));
    }

    QRect rect() const override
    {
        const QLabel* name = label(12 + rank_);
        const QLabel* score = label(2 + rank_);
        if (!name || !score)
            return {};
        const QRect both = name->geometry().united(score->geometry());
        return {name->parentWidget()->mapToGlobal(both.topLeft()), both.size()};
    }

    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !label(12 + rank_) || !label(12 + rank_)->isVisible();
        return state;
    }

private:
    const QLabel* label(int number) const
    {
        return table_.findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
    }
    QString shown(int number) const { return label(number) ? label(number)->text() : QString(); }

    QObject& table_;
    int rank_;
};

RecordsTableAccessible::RecordsTableAccessible(QWidget* table)
    : DrawnPartsWidget(table, QAccessible::Grouping)
{
    for (int rank = 1; rank <= RecordCount; ++rank) {
        rows_.push_back(new RecordRow(*this, rank));
        // The cache owns the rows from now on; this interface deletes them when it goes.
        rowIds_.push_back(QAccessible::registerAccessibleInterface(rows_.back()));
    }
}

RecordsTableAccessible::~RecordsTableAccessible()
{
    for (QAccessible::Id id : rowIds_)
        QAccessible::deleteAccessibleInterface(id);
}

} // namespace lumora::ui::accessible
