// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Records and New-record windows as the player meets them: the table's labels after a load,
// and a new record entered (OK or Enter), shown in the Records window, then back to the caller.
#include "running_game.h"

#include "ui/windows/form_widget.h"

#include "app/menu.h"
#include "records/cp1251.h"
#include "records/record_check.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace lumora {
namespace {

using testing::PlayFolder;
using testing::RunningGame;
using testing::waitUntilActive;

// Runs `action` once `window` is the modal window on top and active, so that its keyboard focus
// is in place (the call that showed it blocks).
void whenModal(QWidget& window, const std::function<void()>& action)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, &window, action] {
        if (QApplication::activeModalWidget() == &window && window.isVisible()) {
            poll->stop();
            poll->deleteLater();
            EXPECT_TRUE(waitUntilActive(window));
            action();
        }
    });
    poll->start();
}

// Types text key by key (QTest::keyClicks knows only ASCII).
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

template <typename Widget>
Widget* child(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QByteArray fileBytes(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(RecordsWindow, showsTheLoadedTableInItsLabels)
{
    // A name that looks like markup and one with a line break, beside the shipped table.
    PlayFolder folder;
    folder.write("source\\4.txt", "<b>Bold</b>");
    folder.write("source\\5.txt", "Ann\nLee");
    testing::ErrorBoxCatcher errors;
    ui::QtPlatform platform;
    platform.start();

    QWidget& records = platform.form(FormId::Form3);
    platform.run([&platform] { form1::BitBtn4Click(platform.app()); });
    ASSERT_TRUE(records.isVisible());

    auto* group = child<QGroupBox>(records, "GroupBox1");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->geometry(), QRect(8, 24, 297, 257));
    EXPECT_EQ(group->title(), QString());
    // The box's panel is the window's sky blue, so its labels show as text alone; its frame
    // stays as the style draws it.
    const QImage box = group->grab().toImage();
    const QString skyBlue = QColor(166, 202, 240).name();
    const QRect firstName = child<QLabel>(records, "Label13")->geometry();
    for (const QPoint at : {QPoint(170, 128), QPoint(4, 250), firstName.topRight()})
        EXPECT_EQ(box.pixelColor(at).name(), skyBlue) << at.x() << "," << at.y();
    EXPECT_NE(box.pixelColor(1, 128).name(), skyBlue);
    const struct {
        const char* label;
        QString text;
        QPoint at;
    } cases[] = {
        {"Label13", QStringLiteral("Алексей"), {8, 8}},    {"Label3", QStringLiteral("5400"), {192, 8}},
        {"Label14", QStringLiteral("Марина"), {8, 32}},    {"Label4", QStringLiteral("4300"), {192, 32}},
        {"Label16", QStringLiteral("<b>Bold</b>"), {8, 80}},
        {"Label17", QStringLiteral("Ann\nLee"), {8, 104}},
        {"Label22", QStringLiteral("Светлана"), {8, 224}}, {"Label12", QStringLiteral("300"), {192, 224}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.label);
        auto* label = child<QLabel>(records, expected.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), group);
        EXPECT_EQ(label->text(), expected.text);
        EXPECT_EQ(label->textFormat(), Qt::PlainText); // a file's text is never markup
        EXPECT_EQ(label->pos(), expected.at);
        EXPECT_EQ(label->font().pixelSize(), 13);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(166, 202, 240));
        // Sized to its text: two lines are taller than one.
        EXPECT_EQ(label->height() > QFontMetrics(label->font()).height() + 4,
                  expected.text.contains(QLatin1Char('\n')));
    }
    auto* nameHeading = child<QLabel>(records, "nameHeading");
    auto* scoreHeading = child<QLabel>(records, "scoreHeading");
    ASSERT_TRUE(nameHeading && scoreHeading);
    EXPECT_EQ(nameHeading->text(), QStringLiteral("Имя"));
    EXPECT_EQ(nameHeading->pos(), QPoint(16, 0));
    EXPECT_EQ(scoreHeading->text(), QStringLiteral("Рекорд"));
    EXPECT_EQ(scoreHeading->pos(), QPoint(192, 0));
    EXPECT_EQ(scoreHeading->font().pixelSize(), 19);
    EXPECT_TRUE(scoreHeading->font().bold());
    EXPECT_EQ(errors.texts, QStringList());
    records.hide();
}

TEST(NewRecordWindow, hasThePromptTheNameBoxAndTheDefaultButton)
{
    RunningGame game;
    QWidget& entry = game.platform->form(FormId::Form5);
    auto* prompt = child<QLabel>(entry, "Label1");
    auto* edit = child<QLineEdit>(entry, "Edit1");
    auto* ok = child<QPushButton>(entry, "Button1");
    ASSERT_TRUE(prompt && edit && ok);
    EXPECT_EQ(prompt->text(), QStringLiteral("Новый рекорд! Введите Ваше имя:"));
    EXPECT_EQ(prompt->pos(), QPoint(24, 16));
    EXPECT_TRUE(prompt->font().bold());
    EXPECT_EQ(edit->geometry(), QRect(24, 48, 225, 24));
    EXPECT_EQ(edit->text(), QStringLiteral("Инкогнито"));
    EXPECT_TRUE(edit->font().bold());
    EXPECT_EQ(edit->font().pixelSize(), 13);
    EXPECT_EQ(ok->text(), QStringLiteral("ОК"));
    EXPECT_EQ(ok->text(), QString::fromUtf8("\xD0\x9E\xD0\x9A")); // Cyrillic О and К
    EXPECT_EQ(ok->geometry(), QRect(104, 80, 75, 25));
    EXPECT_FALSE(ok->font().bold());
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(edit->nextInFocusChain(), ok);
}

// Enter in the name box presses OK; the Records window then shows the new row before anything
// is written, and only when the player closes it does the check return, the table saved.
// The next entry offers the name typed this time, selected, and takes a click on OK.
TEST(NewRecordWindow, nestsTheRecordsWindowAndKeepsTheNameForTheNextEntry)
{
    RunningGame game;
    Lumora& app = game.app();
    QWidget& entry = game.platform->form(FormId::Form5);
    QWidget& records = game.platform->form(FormId::Form3);
    auto* edit = entry.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* ok = entry.findChild<QPushButton*>(QStringLiteral("Button1"));
    auto* rankOneName = records.findChild<QLabel*>(QStringLiteral("Label13"));
    ASSERT_TRUE(edit && ok && rankOneName);

    QStringList steps;
    whenModal(entry, [&] {
        steps << QStringLiteral("name asked");
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText(), QStringLiteral("Инкогнито"));
        typeText(edit, QStringLiteral("Тест")); // replaces the selected name
        EXPECT_EQ(QString::fromStdString(app.form5.Edit1), QStringLiteral("Тест"));
        whenModal(records, [&] {
            steps << QStringLiteral("table shown");
            EXPECT_FALSE(entry.isVisible());
            EXPECT_EQ(rankOneName->text(), QStringLiteral("Тест"));
            EXPECT_EQ(fileBytes("source/1.txt"), QByteArray("\xC0\xEB\xE5\xEA\xF1\xE5\xE9")); // still "Алексей"
            records.close();
        });
        QTest::keyClick(edit, Qt::Key_Return);
        steps << QStringLiteral("OK handled");
    });
    app.form1.game.Score = 6000;
    app.form1.Label5.text = "Вы выиграли!";
    game.platform->run([&app] { checkRecordOfGameNotLost(app); });
    steps << QStringLiteral("back in the caller");

    EXPECT_EQ(steps, (QStringList{QStringLiteral("name asked"), QStringLiteral("table shown"),
                                  QStringLiteral("OK handled"), QStringLiteral("back in the caller")}));
    EXPECT_FALSE(entry.isVisible());
    EXPECT_FALSE(records.isVisible());
    EXPECT_EQ(app.form1.Label5.text, " ");
    EXPECT_EQ(fileBytes("source/1.txt"), QByteArray(cp1251FromUtf8("Тест").c_str()));
    EXPECT_EQ(fileBytes("source/11.txt"), QByteArray("6000"));
    EXPECT_EQ(fileBytes("source/2.txt"), QByteArray(cp1251FromUtf8("Алексей").c_str()));

    steps.clear();
    whenModal(entry, [&] {
        steps << QStringLiteral("name asked");
        EXPECT_EQ(edit->text(), QStringLiteral("Тест"));
        EXPECT_EQ(edit->selectedText(), QStringLiteral("Тест"));
        whenModal(records, [&] { records.close(); });
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    app.form1.game.Score = 5000; // the next game, not offered yet
    app.form1.game.gameOffered = false;
    game.platform->run([&app] { checkRecordOfGameNotLost(app); });
    EXPECT_EQ(steps, QStringList{QStringLiteral("name asked")});
    EXPECT_EQ(fileBytes("source/3.txt"), QByteArray(cp1251FromUtf8("Тест").c_str())); // below 6000, 5400
    EXPECT_EQ(fileBytes("source/33.txt"), QByteArray("5000"));
    EXPECT_EQ(game.errors.texts, QStringList());
}

// The name box selects its whole text when it takes the focus by the keyboard, not by a click;
// closing the window from outside (a close box the desktop adds) enters the record with the name
// in the box as OK does, shows the table and returns once that is closed.
TEST(NewRecordWindow, selectsTheNameOnKeyboardFocusAndClosedFromOutsideEntersTheRecord)
{
    RunningGame game;
    Lumora& app = game.app();
    QWidget& entry = game.platform->form(FormId::Form5);
    QWidget& records = game.platform->form(FormId::Form3);
    auto* edit = entry.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* ok = entry.findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_TRUE(edit && ok);

    bool tableShown = false;
    whenModal(entry, [&] {
        EXPECT_EQ(edit->selectedText(), QStringLiteral("Инкогнито"));
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_TRUE(ok->hasFocus());
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 12));
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText(), QString()); // a click places the cursor
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClick(ok, Qt::Key_Tab);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText(), QStringLiteral("Инкогнито"));
        whenModal(records, [&] {
            tableShown = true;
            records.close();
        });
        entry.close();
    });
    app.form1.game.Score = 9000;
    game.platform->run([&app] { checkRecordOfGameNotLost(app); });
    EXPECT_TRUE(tableShown);
    EXPECT_FALSE(entry.isVisible());
    EXPECT_EQ(fileBytes("source/11.txt"), QByteArray("9000"));
    EXPECT_EQ(fileBytes("source/1.txt"), QByteArray(cp1251FromUtf8("Инкогнито").c_str()));
    EXPECT_EQ(app.form1.Label5.text, " ");
}

// The Records window open from the menu: the entry brings it back modally with the new row, and
// the check returns only once the player has closed it.
TEST(NewRecordWindow, bringsAnOpenRecordsWindowBackModally)
{
    RunningGame game;
    Lumora& app = game.app();
    QWidget& entry = game.platform->form(FormId::Form5);
    QWidget& records = game.platform->form(FormId::Form3);
    auto* rankOneScore = records.findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(rankOneScore, nullptr);
    game.platform->run([&app] { form1::BitBtn4Click(app); });
    ASSERT_TRUE(records.isVisible());

    bool shownModally = false;
    whenModal(entry, [&] {
        whenModal(records, [&] {
            shownModally = rankOneScore->text() == QStringLiteral("7000");
            records.close();
        });
        QTest::keyClick(&entry, Qt::Key_Enter);
    });
    app.form1.game.Score = 7000;
    game.platform->run([&app] { checkRecordOfGameNotLost(app); });
    EXPECT_TRUE(shownModally);
    EXPECT_FALSE(records.isVisible());
    EXPECT_EQ(fileBytes("source/11.txt"), QByteArray("7000"));
}

// The name box is one line of any length: text pasted (or dropped) into it ends at its first
// line break, the rest of the box kept, and a name longer than the toolkit's usual cap of
// 32,767 characters is saved whole.
TEST(NewRecordWindow, takesOneLineOfAPasteOrADropAndANameOfAnyLength)
{
    RunningGame game;
    Lumora& app = game.app();
    QWidget& entry = game.platform->form(FormId::Form5);
    QWidget& records = game.platform->form(FormId::Form3);
    auto* edit = entry.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_NE(edit, nullptr);
    const QString longName(40000, QChar(u'я'));

    whenModal(entry, [&] {
        QTest::keyClick(edit, Qt::Key_Home);
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(edit, Qt::Key_Right);
        QGuiApplication::clipboard()->setText(QStringLiteral("Ann\r\nLee\nmore"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("ИнкAnnогнито"));
        EXPECT_EQ(edit->cursorPosition(), 6);

        QMimeData dropped;
        dropped.setText(QStringLiteral("Bob\rX"));
        QDragEnterEvent enter(QPoint(1, 12), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(QPointF(1, 12), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        EXPECT_EQ(edit->text(), QStringLiteral("BobИнкAnnогнито"));
        EXPECT_EQ(QString::fromStdString(app.form5.Edit1), QStringLiteral("BobИнкAnnогнито"));

        QGuiApplication::clipboard()->setText(longName);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text().size(), longName.size());
        whenModal(records, [&] { records.close(); });
        QTest::keyClick(edit, Qt::Key_Return);
    });
    app.form1.game.Score = 6000;
    game.platform->run([&app] { checkRecordOfGameNotLost(app); });
    EXPECT_EQ(fileBytes("source/1.txt"), QByteArray(40000, '\xFF')); // "я" in Windows-1251
    EXPECT_EQ(game.errors.texts, QStringList());
}

} // namespace
} // namespace lumora
