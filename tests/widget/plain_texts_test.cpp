// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts that come from a file are shown as they stand, never read as markup: the error box that
// quotes a records file.
#include "running_game.h"

#include "game/commands.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::RunningGame;

// Reads what each error box shows in its text label when the box appears, as a screen reader
// reads it, and how the label takes its text.
class ErrorBoxReader : public QObject {
public:
    ErrorBoxReader() { qApp->installEventFilter(this); }
    ~ErrorBoxReader() override { qApp->removeEventFilter(this); }
    QStringList read;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() != QEvent::Show || !box)
            return false;
        for (auto* label : box->findChildren<QLabel*>())
            if (label->text() == box->text()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                read << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            }
        return false;
    }
};

// The rank-1 score file looks like markup; the record check before a new game quotes it.
TEST(ErrorBox, showsAMessageQuotingAFileAsPlainText)
{
    RunningGame game({}, [](const testing::PlayFolder& folder) {
        folder.write("source\\11.txt", "<b>12</b><img src=\"pictures/2.jpg\">");
    });
    ErrorBoxReader reader;
    game.platform->run([&game] { form1::Button1Click(game.app()); });

    const QString expected =
        QStringLiteral("'<b>12</b><img src=\"pictures/2.jpg\">' is not a valid integer value.");
    EXPECT_EQ(game.errors.texts, QStringList{expected});
    EXPECT_EQ(reader.read, QStringList{expected});
}

} // namespace
} // namespace lumora
