// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lumora: find the pairs of matching pictures.
#include "ui/accessibility.h"
#include "ui/qt_platform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.lumora.Lumora"));

    // The platform's own dialogs speak Russian like the rest of the program.
    QTranslator translator;
    if (translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);

    lumora::ui::installAccessibility();
    lumora::ui::QtPlatform platform;
    platform.start();
    lumora::ui::describeWindows(platform);
    return QApplication::exec();
}
