// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field-colour dialog in Qt: what it offers, what OK and Cancel hand back, that Qt's shared
// custom colours keep nothing of a run, that no settings file is ever written, and that its
// buttons speak Russian with Qt's translation loaded.
#include "running_game.h"

#include "ui/windows/colour_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::whenModalAppears;

constexpr Colour green{0, 255, 64};
constexpr Colour plum{142, 69, 133};
constexpr Colour sand{194, 178, 128};

QColor toQ(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

std::array<Colour, 16> allWhite()
{
    std::array<Colour, 16> colours;
    colours.fill(Colour{255, 255, 255});
    return colours;
}

QPushButton* addToCustomColoursButton(QColorDialog& dialog)
{
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (!qobject_cast<QDialogButtonBox*>(button->parentWidget()) &&
            button->text().contains(QStringLiteral("Custom")))
            return button;
    return nullptr;
}

// What the dialog offered when it opened.
struct Offer {
    QColor colour;
    std::array<QColor, 16> customColours;
};

// Plays the next run of the dialog: notes what it offers, picks `colour`, adds it to the custom
// colours, then confirms or cancels.
void playDialog(Colour colour, bool confirm, Offer& offer)
{
    whenModalAppears([=, &offer](QWidget* window) {
        auto* dialog = qobject_cast<QColorDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        offer.colour = dialog->currentColor();
        for (int i = 0; i < 16; ++i)
            offer.customColours[static_cast<std::size_t>(i)] = QColorDialog::customColor(i);
        dialog->setCurrentColor(toQ(colour));
        QPushButton* add = addToCustomColoursButton(*dialog);
        ASSERT_NE(add, nullptr);
        add->click();
        if (confirm)
            dialog->accept();
        else
            dialog->reject();
    });
}

TEST(ColourDialog, offersThePreselectedColourAndTheCustomColoursGiven)
{
    std::array<Colour, 16> custom = allWhite();
    custom[3] = sand;
    Offer offer;
    playDialog(plum, false, offer);
    EXPECT_EQ(ui::runColourDialog(green, custom), std::nullopt);
    EXPECT_EQ(offer.colour, toQ(green));
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(offer.customColours[i], i == 3 ? toQ(sand) : QColor(Qt::white)) << i;
}

TEST(ColourDialog, okHandsBackTheColourAndTheCustomColoursTheCancelKeepsNothing)
{
    // Whatever the shared custom colours held before is theirs again after each run.
    QColorDialog::setCustomColor(0, QColor(1, 2, 3));

    std::array<Colour, 16> custom = allWhite();
    Offer offer;
    playDialog(plum, true, offer);
    EXPECT_EQ(ui::runColourDialog(green, custom), plum);
    std::array<Colour, 16> withPlum = allWhite();
    withPlum[0] = plum;
    EXPECT_EQ(custom, withPlum); // added in the dialog and kept after OK
    EXPECT_EQ(QColorDialog::customColor(0), QColor(1, 2, 3));

    playDialog(sand, false, offer);
    EXPECT_EQ(ui::runColourDialog(plum, custom), std::nullopt);
    EXPECT_EQ(offer.colour, toQ(plum));
    EXPECT_EQ(offer.customColours[0], toQ(plum)); // what the OK left is offered again
    EXPECT_EQ(custom, withPlum);                  // the colour added before Cancel is gone
    EXPECT_EQ(QColorDialog::customColor(0), QColor(1, 2, 3));

    playDialog(sand, false, offer);
    ui::runColourDialog(plum, custom);
    EXPECT_EQ(offer.customColours[0], toQ(plum)); // not the cancelled sand
    QColorDialog::setCustomColor(0, Qt::white);
}

// Runs in a child process with a home folder of its own: the dialog, its custom colours added and
// confirmed, and the program's end, when Qt would write what it keeps.
TEST(ColourDialogInChild, runsTheDialogWithCustomColours)
{
    if (qEnvironmentVariableIsEmpty("LUMORA_COLOUR_DIALOG_CHILD"))
        GTEST_SKIP() << "run by ColourDialog.writesNoSettingsFile";
    std::array<Colour, 16> custom = allWhite();
    Offer offer;
    playDialog(sand, true, offer);
    EXPECT_EQ(ui::runColourDialog(green, custom), sand);
    playDialog(plum, false, offer);
    ui::runColourDialog(sand, custom);
    EXPECT_EQ(offer.customColours[0], toQ(sand)); // read from memory, not from a file
}

TEST(ColourDialog, writesNoSettingsFileAnywhereInTheHomeFolder)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LUMORA_COLOUR_DIALOG_CHILD"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ColourDialogInChild.*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();

    QStringList written;
    QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        written << files.next();
    EXPECT_TRUE(written.isEmpty()) << written.join(QLatin1Char(' ')).toStdString();
}

TEST(ColourDialog, buttonsReadInRussianWithQtsTranslation)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"),
                                QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QApplication::installTranslator(&translator);
    QStringList texts;
    whenModalAppears([&texts](QWidget* window) {
        auto* dialog = qobject_cast<QColorDialog*>(window);
        for (auto* button : dialog->findChildren<QPushButton*>())
            texts << button->text();
        dialog->reject();
    });
    std::array<Colour, 16> custom = allWhite();
    ui::runColourDialog(green, custom);
    QApplication::removeTranslator(&translator);
    EXPECT_TRUE(texts.contains(QStringLiteral("&OK")) || texts.contains(QStringLiteral("OK")))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Отмена")) || texts.contains(QStringLiteral("Отмена")))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Добавить к пользовательским цветам")))
        << texts.join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace lumora
