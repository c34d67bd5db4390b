// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lumora: find the pairs of matching pictures.
#include "app/command_line.h"
#include "app/single_copy.h"
#include "ui/accessible/accessibility.h"
#include "ui/main_form.h"
#include "ui/qt_platform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

// A copy started later in this play folder asked for the game: the main window comes to the
// front, restored if it was minimised, with the window that blocks it, if any, above it. Until
// start-up has shown the main window, a box that start-up opened is all there is to raise.
void bringToFront(lumora::ui::QtPlatform& platform)
{
    if (platform.isShowing(lumora::FormId::Form1)) {
        QWidget& window = platform.mainForm();
        if (window.isMinimized())
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
    }
    if (QWidget* blocking = QApplication::activeModalWidget()) {
        blocking->raise();
        blocking->activateWindow();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // The usage, the version and a refused argument are answered first, without a display and
    // without touching the play folder.
    const lumora::CommandLineAnswer commandLine = lumora::readCommandLine(argc, argv);
    if (!commandLine.play) {
        std::fputs(commandLine.standardOutput.c_str(), stdout);
        std::fputs(commandLine.standardError.c_str(), stderr);
        return commandLine.exitStatus;
    }

    // Decided before anything is read: a copy started where another one plays hands the player
    // over to it and ends, so two copies never save over each other's records.
    lumora::SingleCopy guard;
    if (guard.outcome() == lumora::SingleCopy::Outcome::HandedOver)
        return 0;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.lumora.Lumora"));
    // Later copies are answered from the first event loop on, start-up's error boxes included.
    std::unique_ptr<QSocketNotifier> requests;
    if (guard.requests() >= 0)
        requests = std::make_unique<QSocketNotifier>(guard.requests(), QSocketNotifier::Read);

    // The platform's own dialogs speak Russian like the rest of the program.
    QTranslator translator;
    if (translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);

    lumora::ui::installAccessibility();
    lumora::ui::QtPlatform platform;
    if (requests)
        QObject::connect(requests.get(), &QSocketNotifier::activated, &platform,
                         [&guard, &platform] {
                             if (guard.takeRequests())
                                 bringToFront(platform);
                         });
    platform.start();
    lumora::ui::describeWindows(platform);
    return QApplication::exec();
}
