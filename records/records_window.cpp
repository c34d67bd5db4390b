// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Records window's events: loading, showing and saving the table.
#include "records/records_window.h"

#include "app/lumora.h"
#include "records/cp1251.h"
#include "records/records_files.h"

namespace lumora {

void RecordField::setStored(std::string_view bytes)
{
    stored = withCrLfLineBreaks(bytes);
    holdsPlayersText = true;
}

void RecordField::takeFrom(const RecordField& above)
{
    stored = above.stored;
    holdsPlayersText = above.holdsPlayersText;
}

RecordsWindow::RecordsWindow()
{
    for (int rank = 1; rank <= RecordCount; ++rank) {
        const int top = 8 + 24 * (rank - 1);
        name(rank).shown = {8, top, true, ""};
        score(rank).shown = {192, top, true, ""};
    }
}

namespace {

// The labels in their order: the ten scores, then the ten names.
void showStoredTexts(RecordsWindow& table)
{
    for (RecordField& field : table.scores)
        field.shown.text = utf8FromCp1251(field.stored);
    for (RecordField& field : table.names)
        field.shown.text = utf8FromCp1251(field.stored);
}

} // namespace

std::string recordRowWords(int rank, const std::string& name, const std::string& score)
{
    return std::to_string(rank) + " место, " + (name.empty() ? "без имени" : name) + ", " + score;
}

namespace form3 {

void FormCreate(Lumora& app)
{
    RecordsWindow& table = app.form3;
    // A file that cannot be opened stops the loading there; the labels stay empty.
    for (int rank = 1; rank <= RecordCount; ++rank) {
        table.name(rank).setStored(loadRecordsFile(nameFilePath(rank)));
        table.score(rank).setStored(loadRecordsFile(scoreFilePath(rank)));
    }
    showStoredTexts(table);
}

void FormShow(Lumora& app) { showStoredTexts(app.form3); }

void FormClose(Lumora& app)
{
    // Blanking the result line ends the mouse-move offer of a lost game.
    app.form1.Label5.text = " ";
    RecordsWindow& table = app.form3;
    const auto save = [](const RecordField& field, const std::string& path) {
        // A field that holds nothing of the player's (a text never read, wherever it moved)
        // leaves the file as it stands; a missing one is created.
        if (!field.holdsPlayersText && recordsFileExists(path))
            return;
        // A file that already holds exactly these bytes would come out of the save the same:
        // leaving it spares a flush to disk per file, which the player would wait for.
        if (readRecordsFile(path) == field.stored)
            return;
        saveRecordsFile(path, field.stored);
    };
    for (int rank = 1; rank <= RecordCount; ++rank) {
        save(table.name(rank), nameFilePath(rank));
        save(table.score(rank), scoreFilePath(rank));
    }
    syncRecordsFolder();
}

} // namespace form3
} // namespace lumora
