// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lumora: find the pairs of matching pictures.
#include "app/command_line.h"
#include "desktop/bring_to_front.h"
#include "desktop/handover_receiver.h"
#include "desktop/no_display.h"
#include "desktop/single_copy.h"
#include "ui/qt_platform.h"
#include "ui/windows/plain_look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // The usage, the version and a refused argument are answered first, without a display and
    // without touching the play folder.
    const lumora::CommandLineAnswer commandLine = lumora::readCommandLine(argc, argv);
    if (!commandLine.play)
        return lumora::giveAnswer(commandLine, stdout, stderr);
    if (std::getenv(lumora::onlyReadCommandLine) != nullptr)
        return lumora::wouldPlayStatus;

    // Decided before anything is read: a copy started where another one plays hands the player
    // over to it and ends, so two copies never save over each other's records.
    using Guard = lumora::desktop::SingleCopy;
    Guard guard(".", lumora::desktop::launcherHandover());
    if (guard.outcome() == Guard::Outcome::HandedOver)
        return 0;
    if (guard.outcome() == Guard::Outcome::Unanswered) {
        std::fputs("lumora: the game that plays in this folder does not answer (is it stopped?); "
                   "no second game is started beside it\n",
                   stderr);
        return 1;
    }

    lumora::desktop::NoDisplayWatch display({commandLine.platform, commandLine.display});
    // The game's colours are its own: a desktop's style changes nothing of what the player reads.
    lumora::ui::keepDesktopStyleAway();
    QApplication application(argc, argv);
    display.started();
    lumora::ui::usePlainLook();
    // Said once the game is sure to start: a start that cannot has that one thing to say.
    for (const std::string& warning : guard.warnings())
        std::fprintf(stderr, "lumora: %s\n", warning.c_str());
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.lumora.Lumora"));
    // Later copies are answered from the first event loop on, start-up's error boxes included.
    lumora::desktop::HandoverReceiver laterCopies(guard);

    // The platform's own dialogs speak Russian like the rest of the program.
    QTranslator translator;
    if (translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);

    lumora::ui::QtPlatform platform;
    QObject::connect(&laterCopies, &lumora::desktop::HandoverReceiver::handedOver, &platform,
                     [&platform](const lumora::desktop::Handover& handover) {
                         lumora::desktop::bringGameToFront(platform.shownMainWindow(), handover);
                     });
    platform.start();
    return QApplication::exec();
}
