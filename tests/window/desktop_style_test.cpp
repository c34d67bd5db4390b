// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game under the dark desktop styles players choose: GNOME's (Qt's GTK platform theme with
// Adwaita-dark) and Plasma's (Qt's KDE theme with Breeze Dark colours and a larger font). The
// game's colours are its own: the main window, an open menu and the Records window show as on a
// plain desktop, pixel for pixel, and the texts of the menu bar, of "Новая игра" and of the
// records table keep their contrast, measured from the screen; the colour dialog opens on the
// colour the game preselects.
#include "running_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>

namespace lumora::window {
namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(const Rgb& colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red) + 0.7152 * channel(colour.green) +
           0.0722 * channel(colour.blue);
}

double contrast(const Rgb& a, const Rgb& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text as the screen shows it: its background is the area's commonest colour, its colour the
// one (of three pixels or more: the glyphs' cores, not their smoothed edges) that stands out
// most from it.
struct Reading {
    Rgb text;
    Rgb background;
    double ratio = 1;
};

Reading readText(const ScreenArea& area)
{
    std::map<std::tuple<int, int, int>, int> counts;
    for (const Rgb& pixel : area.pixels)
        ++counts[{pixel.red, pixel.green, pixel.blue}];
    Reading reading;
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most) {
            most = n;
            reading.background = {std::get<0>(colour), std::get<1>(colour), std::get<2>(colour)};
        }
    reading.text = reading.background;
    for (const auto& [colour, n] : counts) {
        const Rgb candidate{std::get<0>(colour), std::get<1>(colour), std::get<2>(colour)};
        if (n >= 3 && contrast(candidate, reading.background) > reading.ratio) {
            reading.text = candidate;
            reading.ratio = contrast(candidate, reading.background);
        }
    }
    return reading;
}

std::string describe(const Reading& reading)
{
    std::ostringstream out;
    out << describe(reading.text) << " on " << describe(reading.background) << ", "
        << reading.ratio << " : 1";
    return out.str();
}

// What the player reads in the game on one desktop: three screens and three texts.
struct Look {
    ScreenArea mainWindow;
    ScreenArea gameMenu;
    ScreenArea records;
    Reading menuBar;
    Reading newGame;
    Reading recordsTable;
    int preselectedColourShown = 0; // its pixels in the colour dialog
};

// The colour the field-colour dialog opens on, and the Records window's sky blue.
constexpr Rgb preselectedColour{0, 255, 64};
constexpr Rgb recordsBackground{166, 202, 240};

// A window as it shows once drawn: two reads in a row agree (and `drawn` holds).
ScreenArea steadyRead(const XServer& x, const TopWindow& window,
                      const std::function<bool(const ScreenArea&)>& drawn = {})
{
    ScreenArea shown;
    waitUntil([&] {
        const ScreenArea now = x.read(window.left, window.top, window.width, window.height);
        const bool steady = now == shown && (!drawn || drawn(now));
        shown = now;
        return steady;
    });
    return shown;
}

Look lookAt(XServer& x, const std::map<std::string, std::string>& environment)
{
    RunningGame game(x, {}, {}, environment);
    const TopWindow main = *x.window(mainWindowTitle);
    x.focus(main);
    Look look;
    look.mainWindow = steadyRead(x, main);
    // The bar's titles, above the client area.
    look.menuBar = readText(x.read(main.left, main.top, 110, game.screenY(0) - main.top - 1));
    look.newGame = readText(game.readClient(347, 19, 123, 24));

    x.key("F10");
    if (!waitUntil([&] { return menusOpen(x) == 1; }))
        throw std::runtime_error("F10 opened no menu");
    for (const TopWindow& window : x.windows())
        if (window.overrideRedirect && window.width > 20)
            look.gameMenu = steadyRead(x, window);
    x.key("Escape");
    if (!waitUntil([&] { return menusOpen(x) == 0; }))
        throw std::runtime_error("Escape left the menu open");

    game.chooseWithKeys(menu_bar::Game, game_menu::Records);
    std::optional<TopWindow> records;
    if (!waitUntil([&] { return (records = x.window("Рекорды")).has_value(); }))
        throw std::runtime_error("the Records window did not open");
    look.records = steadyRead(x, *records, [](const ScreenArea& shown) {
        return shown.count(recordsBackground) > shown.width * shown.height / 2;
    });
    look.recordsTable = readText(x.read(records->left + 10, records->top + 30, 290, 245));
    x.key("Escape");
    if (!waitUntil([&] { return !x.window("Рекорды").has_value(); }))
        throw std::runtime_error("Escape did not close the Records window");

    // The colour dialog, open on the colour the game preselects.
    x.focus(main);
    game.chooseWithKeys(menu_bar::Game, game_menu::FieldColour);
    std::optional<TopWindow> dialog;
    if (!waitUntil([&] {
            for (const TopWindow& window : x.windows())
                if (!window.overrideRedirect && window.width > 200 &&
                    window.title != mainWindowTitle && window.title != "Рекорды")
                    dialog = window;
            return dialog.has_value();
        }))
        throw std::runtime_error("the colour dialog did not open");
    const auto preselectedShown = [&] {
        return x.read(dialog->left, dialog->top, dialog->width, dialog->height)
            .count(preselectedColour);
    };
    waitUntil([&] { return preselectedShown() > 100; });
    look.preselectedColourShown = preselectedShown();
    x.key("Escape");
    return look;
}

// Breeze Dark's colours of Plasma 5.27, and a font larger than the plain desktop's.
const char* const breezeDark = "[Colors:Window]\n"
                               "BackgroundNormal=42,46,50\nForegroundNormal=252,252,252\n"
                               "[Colors:Button]\n"
                               "BackgroundNormal=49,54,59\nForegroundNormal=252,252,252\n"
                               "[Colors:View]\n"
                               "BackgroundNormal=27,30,32\nForegroundNormal=252,252,252\n"
                               "[Colors:Selection]\n"
                               "BackgroundNormal=61,174,233\nForegroundNormal=252,252,252\n"
                               "[General]\n"
                               "font=Noto Sans,10,-1,5,50,0,0,0,0,0\n";

class DarkDesktopStyle : public ::testing::TestWithParam<const char*> {
protected:
    DarkDesktopStyle() : folder_(makeTemporaryFolder()) {}
    ~DarkDesktopStyle() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::map<std::string, std::string> environment() const
    {
        if (std::string(GetParam()) == "Gnome")
            return {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}};
        // Qt's KDE theme reads kdeglobals in every configuration folder.
        std::ofstream(folder_ / "kdeglobals") << breezeDark;
        return {{"XDG_CURRENT_DESKTOP", "KDE"}, {"KDE_SESSION_VERSION", "5"},
                {"XDG_CONFIG_DIRS", folder_.string()}};
    }

    // The window and text colours that a plain Qt program gets under the style.
    std::string probe(const XServer& x, const std::map<std::string, std::string>& style) const
    {
        ChildProcess::Options options;
        options.output = (folder_ / "probe.txt").string();
        options.env = {{"DISPLAY", x.name()}, {"QT_QPA_PLATFORM", "xcb"},
                       {"HOME", folder_.string()}, {"XDG_CONFIG_HOME", (folder_ / "config").string()},
                       {"XDG_RUNTIME_DIR", folder_.string()}};
        for (const auto& [name, value] : style)
            options.env[name] = value;
        ChildProcess program({LUMORA_STYLE_PROBE}, options);
        waitUntil([&] { return !program.running(); });
        std::ifstream file(folder_ / "probe.txt");
        std::string line, last;
        while (std::getline(file, line))
            if (!line.empty() && line.front() == '#')
                last = line;
        return last;
    }

    std::filesystem::path folder_;
};

TEST_P(DarkDesktopStyle, ChangesNothingThePlayerReads)
{
    XServer x;
    const std::map<std::string, std::string> style = environment();
    // The style darkens a plain Qt program on this machine (its platform theme is installed).
    const std::string colours = probe(x, style);
    ASSERT_EQ(colours.size(), 15u) << "the style probe said \"" << colours << "\"";
    const int windowGrey = std::stoi(colours.substr(1, 2), nullptr, 16);
    ASSERT_LT(windowGrey, 0x60) << "the style is not dark here: " << colours;

    const Look plain = lookAt(x, {});
    const Look dark = lookAt(x, style);
    EXPECT_EQ(dark.mainWindow, plain.mainWindow);
    EXPECT_EQ(dark.gameMenu, plain.gameMenu);
    EXPECT_EQ(dark.records, plain.records);
    // A desktop may order the dialog's buttons its own way, but the dialog shows the colour it
    // was opened on.
    EXPECT_GT(plain.preselectedColourShown, 100);
    EXPECT_EQ(dark.preselectedColourShown, plain.preselectedColourShown);
    const std::pair<const char*, const Reading*> texts[] = {
        {"the menu bar", &dark.menuBar},
        {"\"Новая игра\"", &dark.newGame},
        {"the records table", &dark.recordsTable},
    };
    for (const auto& [what, reading] : texts) {
        EXPECT_GE(reading->ratio, 4.5) << what << ": " << describe(*reading);
        std::cout << GetParam() << ", " << what << ": " << describe(*reading) << "\n";
    }
    EXPECT_EQ(dark.menuBar.text, (Rgb{0, 0, 0})) << describe(dark.menuBar);
    EXPECT_EQ(dark.recordsTable.text, (Rgb{0, 0, 0})) << describe(dark.recordsTable);
}

std::string desktopName(const ::testing::TestParamInfo<const char*>& desktop)
{
    return desktop.param;
}

INSTANTIATE_TEST_SUITE_P(Desktops, DarkDesktopStyle, ::testing::Values("Gnome", "Plasma"),
                         desktopName);

} // namespace
} // namespace lumora::window
