// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Widget tests run the real windows on the offscreen platform, in the look the program gives
// them.
#include "ui/windows/plain_look.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    lumora::ui::keepDesktopStyleAway();
    QApplication application(argc, argv);
    lumora::ui::usePlainLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
