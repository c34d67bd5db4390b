// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The New-record window: asks for the player's name and inserts the new row.
#include "records/new_record.h"

#include "app/lumora.h"
#include "records/cp1251.h"
#include "records/records_files.h"

namespace lumora {

std::string newRecordWords(const MainWindow& main)
{
    return "Ваш результат " + main.Label7.text + ", место в таблице " + main.Label8.text +
           ". Введите Ваше имя.";
}

namespace form5 {

namespace {

// The name in the box and the main window's score (Label7) go in at the rank (Label8); the
// rows below move down by one and the last is lost. A rank other than "1".."10" changes nothing.
void enterRecord(Lumora& app)
{
    RecordsWindow& table = app.form3;
    const std::string& rankText = app.form1.Label8.text;
    for (int rank = 1; rank <= RecordCount; ++rank) {
        if (rankText != std::to_string(rank))
            continue;
        // Rows move down from the bottom up: the old last row is overwritten first and lost.
        for (int row = RecordCount - 1; row >= rank; --row) {
            table.name(row + 1).takeFrom(table.name(row));
            table.score(row + 1).takeFrom(table.score(row));
        }
        // A name is kept as long as a records file that the game reads back: a longer one would
        // be saved, and the table would never load again.
        std::string name = cp1251FromUtf8(app.form5.Edit1);
        if (name.size() > MaxRecordsFileBytes)
            name.resize(MaxRecordsFileBytes);
        table.name(rank).setStored(name);
        table.score(rank).setStored(cp1251FromUtf8(app.form1.Label7.text));
    }
}

} // namespace

void Button1Click(Lumora& app) { app.platform.close(FormId::Form5); }

void FormClose(Lumora& app)
{
    // However the window closes (OK, or a close box, a key or a command that the desktop gives
    // it), the player's record goes in with the name in the box: a record earned is never lost.
    enterRecord(app);
    app.platform.hide(FormId::Form5);
    // Shows the new row; closing it saves the table and blanks the main window's result line.
    app.platform.showModal(FormId::Form3);
}

} // namespace form5
} // namespace lumora
