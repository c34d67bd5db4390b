// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The secondary windows with the keys: Escape closes those with a close box as the box does, the
// chooser's cursor chooses a back with Enter or Space, and the About window's contact line opens
// the mail link with Enter.
#include "running_game.h"

#include "app/menu.h"
#include "dialogs/chooser.h"
#include "records/record_check.h"
#include "ui/windows/chooser_form.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::MailCatcher;
using testing::RunningGame;
using testing::waitUntilActive;
using testing::whenModalAppears;

// Runs `action` in the next modal window once it has the keys.
void inNextModal(const std::function<void(QWidget&)>& action)
{
    whenModalAppears([action](QWidget* modal) {
        ASSERT_TRUE(waitUntilActive(*modal));
        action(*modal);
    });
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
}

TEST(SecondaryWindowKeys, escapeClosesTheWindowsWithACloseBoxAndRunsTheirCloseEvents)
{
    RunningGame game;
    Lumora& app = game.app();
    const std::pair<const char*, void (*)(Lumora&)> openers[] = {
        {"Help", form1::N12Click},
        {"About", form1::BitBtn1Click},
        {"Card-back chooser", form1::N14Click},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        bool closed = false;
        inNextModal([&closed](QWidget& window) {
            press(Qt::Key_Escape);
            closed = !window.isVisible();
        });
        game.platform->run([&app, open = open] { open(app); }); // returns once the window is closed
        EXPECT_TRUE(closed);
    }

    // The Records window's close event blanks the result line and saves the table.
    app.form1.Label5.text = "Ваш результат: 0";
    game.platform->run([&app] { form1::BitBtn4Click(app); });
    QWidget& records = game.platform->form(FormId::Form3);
    ASSERT_TRUE(waitUntilActive(records));
    game.folder.write("source\\11.txt", "1");
    press(Qt::Key_Escape);
    EXPECT_FALSE(records.isVisible());
    EXPECT_EQ(app.form1.Label5.text, " ");
    EXPECT_EQ(game.folder.read("source\\11.txt"), "5400");
    EXPECT_TRUE(game.errors.texts.isEmpty());
}

TEST(SecondaryWindowKeys, theNewRecordWindowStaysOnEscapeAndEnterPressesOk)
{
    RunningGame game;
    Lumora& app = game.app();
    bool stayed = false;
    bool tableShown = false;
    inNextModal([&](QWidget& entry) {
        press(Qt::Key_Escape);
        stayed = entry.isVisible();
        inNextModal([&](QWidget& records) {
            tableShown = records.isVisible();
            press(Qt::Key_Escape);
        });
        press(Qt::Key_Return);
    });
    app.form1.game.Score = 6000;
    game.platform->run([&app] { checkRecordOfGameNotLost(app); });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(tableShown);
    EXPECT_EQ(game.folder.read("source\\11.txt"), "6000");
}

// The chooser's cursor: Tab and the arrows move it, Enter and Space choose what a double-click
// on that back chooses; its frame shows only while the keys are in use.
TEST(SecondaryWindowKeys, theChoosersCursorChoosesABackAsADoubleClickDoes)
{
    RunningGame game;
    const ChooserWindow& chooser = game.app().form6;
    auto& window = static_cast<ui::ChooserForm&>(game.platform->form(FormId::Form6));
    inNextModal([&](QWidget&) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(120, 170)); // the mouse in use
        EXPECT_EQ(window.cursorBack(), 1);
        const QImage plain = window.grab().toImage();
        EXPECT_FALSE(window.showsCursor());

        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int back;
        } steps[] = {
            {Qt::Key_Tab, Qt::NoModifier, 2},     {Qt::Key_Right, Qt::NoModifier, 3},
            {Qt::Key_Right, Qt::NoModifier, 3},   {Qt::Key_Down, Qt::NoModifier, 6},
            {Qt::Key_Tab, Qt::NoModifier, 1},     {Qt::Key_Tab, Qt::ShiftModifier, 6},
            {Qt::Key_Home, Qt::NoModifier, 4},    {Qt::Key_Up, Qt::NoModifier, 1},
        };
        for (const auto& step : steps) {
            press(step.key, step.modifiers);
            EXPECT_EQ(window.cursorBack(), step.back) << "key " << step.key;
        }
        EXPECT_TRUE(window.showsCursor());
        // The frame lies around preview 1, outside its picture.
        const QImage framed = window.grab().toImage();
        EXPECT_EQ(framed.pixelColor(8 - 1, 40), QColor(Qt::black));
        EXPECT_EQ(framed.pixelColor(8 - 2, 40), QColor(Qt::white));
        EXPECT_EQ(framed.pixelColor(40, 8 + 64 + 1), QColor(Qt::white)); // two pixels below its last row
        EXPECT_EQ(framed.pixel(40, 40), plain.pixel(40, 40));

        press(Qt::Key_Right);
        press(Qt::Key_Return);
        EXPECT_EQ(chooser.Label1.text, backPicturePath(2));
        press(Qt::Key_Down);
        press(Qt::Key_Space);
        EXPECT_EQ(chooser.Label1.text, backPicturePath(5));
        EXPECT_EQ(chooser.ChosenBackPath, backPicturePath(5));
        EXPECT_TRUE(window.isVisible()); // the chooser stays open after a choice
        press(Qt::Key_Escape);
    });
    game.platform->run([&game] { form1::N14Click(game.app()); });
    EXPECT_EQ(game.app().form1.game.BackPicturePath, ""); // no deal yet: only the backs loaded
    EXPECT_TRUE(game.errors.texts.isEmpty());
}

TEST(SecondaryWindowKeys, theContactLineTakesTheFocusAndEnterOpensTheMailLink)
{
    RunningGame game;
    MailCatcher mail;
    bool contactFocused = false;
    inNextModal([&](QWidget& about) {
        contactFocused = about.findChild<QLabel*>(QStringLiteral("Label3"))->hasFocus();
        press(Qt::Key_Space); // a link answers Enter only
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
    });
    game.platform->run([&game] { form1::BitBtn1Click(game.app()); });
    EXPECT_TRUE(contactFocused);
    EXPECT_EQ(mail.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:" LUMORA_CONTACT_ADDRESS))});
}

} // namespace
} // namespace lumora
