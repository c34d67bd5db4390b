// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chooser, Help and About windows as the player meets them: previews at their places,
// reloaded on each showing and chosen by a double-click; the help text line for line; the
// About labels with the contact line's cursor, hint and mail link.
#include "running_game.h"

#include "dialogs/about.h"
#include "dialogs/chooser.h"
#include "game/commands.h"
#include "ui/board/board_widget.h"
#include "ui/windows/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>

namespace lumora {
namespace {

using testing::MailCatcher;
using testing::PlayFolder;
using testing::RunningGame;

// The colour of card back n's picture in a fresh folder.
QColor backColour(int backNumber)
{
    static const QColor colours[BackCount] = {{200, 40, 40},  {40, 160, 40}, {40, 40, 200},
                                              {220, 200, 40}, {40, 200, 200}, {160, 40, 160}};
    return colours[backNumber - 1];
}

// Whether two colours differ by at most `tolerance` in each channel (JPEG is lossy).
bool near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Writes card back n as a plain 64 x 64 picture of the given colour.
void writeBack(const PlayFolder& folder, int backNumber, const QColor& colour)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(colour);
    folder.makeFolder("pictures\\1");
    const QString file = QString::fromStdString(folder.path(backPicturePath(backNumber)).string());
    ASSERT_TRUE(picture.save(file, "JPG", 95)) << backNumber;
}

// Six card backs of distinct colours, so that a pixel tells which back is drawn.
void writeColouredBacks(const PlayFolder& folder)
{
    for (int n = 1; n <= BackCount; ++n)
        writeBack(folder, n, backColour(n));
}

QPoint previewCentre(int backNumber)
{
    return {8 + 80 * ((backNumber - 1) % 3) + 32, 8 + 80 * ((backNumber - 1) / 3) + 32};
}

// Shows a window as the program does before its first showing, without blocking.
QImage shown(QWidget& window)
{
    window.show();
    return window.grab().toImage();
}

TEST(ChooserWindow, drawsTheSixPreviewsAtTheirPlacesAndTheHintBelow)
{
    RunningGame program({}, writeColouredBacks);
    QWidget& chooser = program.form(FormId::Form6);
    const QImage screen = shown(chooser);
    ASSERT_EQ(screen.size(), QSize(247, 181));
    const QColor skyBlue(166, 202, 240);
    for (int n = 1; n <= BackCount; ++n) {
        SCOPED_TRACE(n);
        const QPoint centre = previewCentre(n);
        // The picture covers exactly its 64 x 64 image from (8 + 80 column, 8 + 80 row).
        for (QPoint inside : {centre, centre + QPoint(-32, -32), centre + QPoint(31, 31)})
            EXPECT_TRUE(near(screen.pixelColor(inside), backColour(n))) << inside.x() << "," << inside.y();
        for (QPoint outside : {centre + QPoint(-33, 0), centre + QPoint(32, 0), centre + QPoint(0, 32)})
            EXPECT_EQ(screen.pixelColor(outside), skyBlue) << outside.x() << "," << outside.y();
    }
    // The hint's dark letters lie within its 210 x 13 box at (16, 160), give or take the stand-in
    // font's descent, and nowhere else below the previews.
    const QRect hintBox = QRect(16, 160, 210, 13).adjusted(0, 0, 2, 2);
    int inkInside = 0;
    int inkOutside = 0;
    for (int y = 153; y < 181; ++y) {
        for (int x = 0; x < 247; ++x) {
            if (screen.pixelColor(x, y).lightness() > 100)
                continue;
            (hintBox.contains(x, y) ? inkInside : inkOutside) += 1;
        }
    }
    EXPECT_GT(inkInside, 100);
    EXPECT_EQ(inkOutside, 0);
    EXPECT_TRUE(program.errors.texts.isEmpty());
}

TEST(ChooserWindow, reloadsThePreviewsEachTimeItIsShown)
{
    RunningGame program({}, writeColouredBacks);
    QWidget& chooser = program.form(FormId::Form6);
    shown(chooser);
    chooser.hide();
    writeBack(program.folder, 2, Qt::white);
    const QImage screen = shown(chooser);
    EXPECT_TRUE(near(screen.pixelColor(previewCentre(2)), Qt::white));
    EXPECT_TRUE(near(screen.pixelColor(previewCentre(3)), backColour(3)));
    EXPECT_TRUE(program.errors.texts.isEmpty());
}

TEST(ChooserWindow, missingPreviewIsReportedOnceAndTheWindowOpens)
{
    RunningGame program({}, writeColouredBacks);
    program.folder.remove(backPicturePath(4));
    QWidget& chooser = program.form(FormId::Form6);
    const QImage screen = shown(chooser);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(program.errors.texts, QStringList{QStringLiteral("Cannot open file pictures\\1\\4.jpg.")});
    EXPECT_TRUE(near(screen.pixelColor(previewCentre(3)), backColour(3)));
    for (int n = 4; n <= BackCount; ++n)
        EXPECT_EQ(screen.pixelColor(previewCentre(n)), QColor(166, 202, 240)) << n;
}

TEST(ChooserWindow, onlyADoubleClickOnAPreviewChoosesIt)
{
    RunningGame program({}, writeColouredBacks);
    QWidget& chooser = program.form(FormId::Form6);
    shown(chooser);
    const std::string& current = program.app().form6.Label1.text;

    QTest::mouseClick(&chooser, Qt::LeftButton, {}, previewCentre(3));
    EXPECT_EQ(current, backPicturePath(1)); // a single click does nothing
    QTest::mouseDClick(&chooser, Qt::LeftButton, {}, QPoint(80, 40)); // between two previews
    QTest::mouseDClick(&chooser, Qt::LeftButton, {}, QPoint(100, 165)); // on the hint
    EXPECT_EQ(current, backPicturePath(1));
    EXPECT_EQ(program.app().form6.ChosenBackPath, "");

    for (int n : {6, 2, 4, 1, 5, 3}) {
        SCOPED_TRACE(n);
        // Each corner of preview n is its own.
        const QPoint corner = previewCentre(n) + (n % 2 ? QPoint(-32, -32) : QPoint(31, 31));
        QTest::mouseDClick(&chooser, Qt::LeftButton, {}, corner);
        EXPECT_EQ(current, backPicturePath(n));
    }
    // The main window's back images hold the last choice; the first deal shows it.
    program.platform->run([&] { form1::Button1Click(program.app()); });
    const QImage board = program.platform->mainForm().board()->grab().toImage();
    const MainWindow& main = program.app().form1;
    for (int card = 1; card <= CardCount; ++card) {
        const QPoint centre(main.back(card).left + 32, main.back(card).top + 32);
        EXPECT_TRUE(near(board.pixelColor(centre), backColour(3))) << card;
    }
    EXPECT_TRUE(program.errors.texts.isEmpty());
}

// Typed here from the rules as the player reads them, trailing blanks included.
const char* const expectedHelpLines[] = {
    "Цель игры: найти пары одинаковых картинок. За ",
    "каждую открытую пару дается 100 очков, если же вы ",
    "открываете несколько пар подряд, количество прибавляемых ",
    "за каждую последующую пару очков считается по формуле ",
    "score=100*n, где n-количество открытых подряд пар.",
    "Количество ходов ограничено. Оно уменьшается, если ",
    "Вы не угадываете пару, и остается прежним, если Вы ",
    "открыли две одинаковые картинки. В зависимости от ",
    "типа игры дается 18 (легкая), 10 (средняя) и 7 ",
    "(сложная) ходов. По умолчании при запуске программы ",
    "игра имеет легкий тип. Для смены типа нужно зайти в ",
    "\"Игра\" - \"тип игры\" и выбрать тип. При смене типа ",
    "автоматически начинается новая игра!",
    "Если Вы открыли все пары, а количество ходов еще не ",
    "кончилось, Вы можете продолжить игру, далее набирая ",
    "очки, нажав кнопку \"Продолжить\". При этом ходов Вы ",
    "получите столько, сколько их предусматривает данный ",
    "тип игры.",
    "Удачи!",
};

QPlainTextEdit& memoOf(QWidget& help)
{
    auto* memo = help.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    if (!memo)
        throw std::runtime_error("the Help window has no Memo1");
    return *memo;
}

TEST(HelpWindow, showsTheNineteenLinesOfTheRules)
{
    RunningGame program;
    QWidget& help = program.form(FormId::Form4);
    QPlainTextEdit& memo = memoOf(help);
    ASSERT_EQ(memo.document()->blockCount(), 19);
    QTextBlock block = memo.document()->begin();
    for (const char* line : expectedHelpLines) {
        EXPECT_EQ(block.text(), QString::fromUtf8(line));
        block = block.next();
    }
}

TEST(HelpWindow, memoIsFlatSkyBlueWrappedAndFitsWithoutScrolling)
{
    RunningGame program;
    QWidget& help = program.form(FormId::Form4);
    QPlainTextEdit& memo = memoOf(help);
    help.show();
    EXPECT_EQ(memo.geometry(), QRect(8, 8, 369, 289));
    EXPECT_EQ(memo.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(memo.palette().color(QPalette::Base), QColor(166, 202, 240));
    EXPECT_EQ(memo.font().pixelSize(), 12);
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.verticalScrollBar()->maximum(), 0); // the whole text shows
    EXPECT_EQ(help.focusWidget(), &memo);
}

TEST(HelpWindow, textCanBeSelectedAndCopiedButNotChanged)
{
    RunningGame program;
    QWidget& help = program.form(FormId::Form4);
    QPlainTextEdit& memo = memoOf(help);
    help.show();
    const QString before = memo.toPlainText();
    QTest::keyClicks(&memo, QStringLiteral("abc"));
    QTest::keyClick(&memo, Qt::Key_Delete);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), before);

    QApplication::clipboard()->clear();
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), before);
}

struct AboutLabelCase {
    const char* name;
    QPoint place;
    int pixelSize;
    bool underlined;
    QColor colour;
};

TEST(AboutWindow, labelsStandAtTheirPlacesInTheirFontsWithinTheWindow)
{
    RunningGame program;
    QWidget& about = program.form(FormId::Form2);
    about.show();
    const AboutLabelCase cases[] = {
        {"Label4", {16, 0}, 24, true, Qt::red},
        {"Label1", {8, 40}, 16, false, Qt::black},
        {"Label3", {39, 72}, 16, false, Qt::black},
        {"Label2", {8, 104}, 16, false, Qt::black},
    };
    for (const AboutLabelCase& expected : cases) {
        SCOPED_TRACE(expected.name);
        auto* label = about.findChild<QLabel*>(QString::fromLatin1(expected.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), expected.place);
        EXPECT_EQ(label->font().pixelSize(), expected.pixelSize);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().underline(), expected.underlined);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), expected.colour);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(166, 202, 240));
        EXPECT_FALSE(label->text().isEmpty());
        // Auto-sized to the whole text, and the text is not cut off by the window's edge.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), about.width());
        const bool contact = QLatin1String(expected.name) == QLatin1String("Label3");
        EXPECT_EQ(label->cursor().shape(), contact ? Qt::PointingHandCursor : Qt::ArrowCursor);
        EXPECT_EQ(label->toolTip(), contact ? QStringLiteral("Пишите мне!!!") : QString());
    }
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
              QStringLiteral("Lumora версия 1.0"));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
              QStringLiteral("e-mail: " LUMORA_CONTACT_ADDRESS));
}

TEST(AboutWindow, clickOnTheContactLineOpensTheMailLinkOnly)
{
    RunningGame program;
    MailCatcher mail;
    QWidget& about = program.form(FormId::Form2);
    about.show();
    for (const char* other : {"Label4", "Label1", "Label2"})
        QTest::mouseClick(about.findChild<QLabel*>(QString::fromLatin1(other)), Qt::LeftButton);
    EXPECT_TRUE(mail.opened.isEmpty());
    QTest::mouseClick(about.findChild<QLabel*>(QStringLiteral("Label3")), Qt::LeftButton);
    EXPECT_EQ(mail.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:" LUMORA_CONTACT_ADDRESS))});
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(program.errors.texts.isEmpty());
}

TEST(AboutWindow, doubleClickOnTheContactLineOpensTheMailLinkOnce)
{
    RunningGame program;
    MailCatcher mail;
    QWidget& about = program.form(FormId::Form2);
    about.show();
    auto* contact = about.findChild<QLabel*>(QStringLiteral("Label3"));
    // What the platform delivers for a double-click: a click, then a double-click event in place
    // of the second press, then the second release.
    QTest::mouseClick(contact, Qt::LeftButton);
    QTest::mouseDClick(contact, Qt::LeftButton);
    QTest::mouseRelease(contact, Qt::LeftButton);
    EXPECT_EQ(mail.opened.size(), 1);
    // A later click is a click again.
    QTest::mouseClick(contact, Qt::LeftButton);
    EXPECT_EQ(mail.opened.size(), 2);
}

} // namespace
} // namespace lumora
