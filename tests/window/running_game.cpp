// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting the program in its play folder and finding its main window on the screen.
#include "running_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace lumora::window {

namespace {

constexpr int ClientWidth = 497;
// Runs the program on a private copy of its data and drives it by screen position. The constructor
// prepares the folder and calls start(), which finds the main window and stores the client area's
// origin; the clicks, slot pictures and caption counts are measured from that origin, so they need
// a successful start() first. Menu choices open with a click or F10 and go on by key presses. On
// destruction, a failed test's evidence is collected around stopping the program, and the
// temporary folder goes last.
constexpr int ClientHeight = 321;

} // namespace

RunningGame::RunningGame(XServer& server, const std::vector<std::string>& leaveOut,
                         const std::function<void(const std::filesystem::path&)>& prepare,
                         const std::map<std::string, std::string>& environment)
    : x(server), base_(makeTemporaryFolder()), play_(base_ / "play"), environment_(environment)
{
    const auto wayland = environment.find("WAYLAND_DISPLAY");
    nested_ = wayland != environment.end() && !wayland->second.empty();
    std::filesystem::copy(LUMORA_DATA_DIR, play_, std::filesystem::copy_options::recursive);
    for (const std::string& path : leaveOut)
        std::filesystem::remove_all(play_ / path);
    if (prepare)
        prepare(play_);

    std::filesystem::create_directory(base_ / "runtime");
    std::filesystem::permissions(base_ / "runtime", std::filesystem::perms::owner_all);
    start();
}

ChildProcess::Options RunningGame::programOptions() const
{
    ChildProcess::Options options;
    options.folder = play_.string();
    options.output = (base_ / "program.log").string();
    options.env = {{"DISPLAY", x.name()}, {"QT_QPA_PLATFORM", "xcb"},
                   {"HOME", base_.string()}, {"XDG_CONFIG_HOME", (base_ / "config").string()},
                   {"XDG_RUNTIME_DIR", (base_ / "runtime").string()}};
    for (const auto& [name, value] : environment_)
        options.env[name] = value;
    return options;
}

void RunningGame::start()
{
    // Another game's main window may already stand on this display.
    std::vector<unsigned long> before;
    for (const TopWindow& window : x.windows())
        before.push_back(window.id);
    program_ = std::make_unique<ChildProcess>(std::vector<std::string>{LUMORA_PROGRAM},
                                              programOptions());
    if (nested_) {
        if (!waitUntil([&] { return findClientArea(); }))
            throw std::runtime_error("the main window did not appear on the nested desktop");
        emptySlot_ = slot(0);
        return;
    }

    std::optional<TopWindow> main;
    const auto appeared = [&] {
        for (const TopWindow& window : x.windows())
            if (!window.overrideRedirect && window.title == mainWindowTitle &&
                std::find(before.begin(), before.end(), window.id) == before.end())
                return (main = window).has_value();
        return false;
    };
    // A window manager frames the window and puts it in its place before it shows.
    if (!waitUntil(appeared) || !x.waitForWindowManager() || !appeared())
        throw std::runtime_error("the main window did not appear");
    mainWindow_ = main->id;
    clientLeft_ = main->left;
    clientTop_ = main->top + main->height - ClientHeight;
    // Painted once the board's frames show; from then on the screen is the program's.
    waitUntil([&] { return readClient(0, 0, 321, 321).count({0, 0, 128}) > 1000; });
    emptySlot_ = slot(0);
}

bool RunningGame::findClientArea()
{
    // The client area is framed by a navy line all round: the lowest row of the screen that
    // holds a run of navy as wide as the client area is its bottom edge, if the row a client
    // area higher holds the same run, its top edge.
    constexpr Rgb navy{0, 0, 128};
    const ScreenArea screen = x.read(0, 0, 1024, 768);
    const auto runAt = [&](int row, int from) {
        int length = 0;
        while (from + length < screen.width && screen.at(from + length, row) == navy)
            ++length;
        return length;
    };
    for (int bottom = screen.height - 1; bottom >= ClientHeight - 1; --bottom) {
        for (int left = 0; left + ClientWidth <= screen.width; ++left) {
            if (screen.at(left, bottom) != navy)
                continue;
            const int length = runAt(bottom, left);
            if (length >= ClientWidth && runAt(bottom - ClientHeight + 1, left) >= ClientWidth) {
                clientLeft_ = left;
                clientTop_ = bottom - ClientHeight + 1;
                return true;
            }
            left += length;
        }
    }
    return false;
}

std::unique_ptr<ChildProcess> RunningGame::startAnotherCopy(
    const std::map<std::string, std::string>& more) const
{
    ChildProcess::Options options = programOptions();
    // Assignment replaces existing values, unlike the insert in programOptions(), so `more` can
    // override even the display or folders for this copy.
    for (const auto& [name, value] : more)
        options.env[name] = value;
    return std::make_unique<ChildProcess>(std::vector<std::string>{LUMORA_PROGRAM}, options);
}

void RunningGame::kill()
{
    if (program_->running())
        ::kill(program_->pid(), SIGKILL);
    program_->stop(); // reaps it
}

// SIGSTOP cannot be caught or ignored, so the program gets no chance to react before it halts.
void RunningGame::pause() { ::kill(program_->pid(), SIGSTOP); }

void RunningGame::resume() { ::kill(program_->pid(), SIGCONT); }

RunningGame::~RunningGame()
{
    // A helper's exception ends the test before GoogleTest counts it as a failure.
    const bool failed = ::testing::Test::HasFailure() || std::uncaught_exceptions() > 0;
    // The window list and the screenshot are gathered before stop(), since the program's windows
    // vanish with it. The log is reported after stop(), when the program can add no more, and
    // before its folder is deleted.
    std::string windows;
    if (failed)
        for (const TopWindow& window : x.windows())
            windows += "\"" + window.title + "\" " + std::to_string(window.width) + "x" +
                       std::to_string(window.height) + "+" + std::to_string(window.left) + "+" +
                       std::to_string(window.top) + " framed at " +
                       std::to_string(window.frameLeft) + "," + std::to_string(window.frameTop) +
                       (window.overrideRedirect ? " (popup)\n" : "\n");
    if (failed)
        keepScreenshot();
    program_->stop();
    if (failed)
        reportProgramEnd(base_ / "program.log", windows);
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would terminate the whole test run.
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
}

// With LUMORA_WINDOW_SCREENSHOTS naming a folder, a failing test leaves the screen there as a
// PPM picture named after the test.
void RunningGame::keepScreenshot() const
{
    const char* folder = std::getenv("LUMORA_WINDOW_SCREENSHOTS");
    if (!folder)
        return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "screen";
    std::replace(name.begin(), name.end(), '/', '-'); // a parameterised test's name has one
    const std::filesystem::path file = std::filesystem::path(folder) / (name + ".ppm");
    const ScreenArea screen = x.read(0, 0, 1024, 768);
    std::ofstream out(file, std::ios::binary);
    // The binary PPM header gives the size and a maximum of 255, so each pixel follows as three
    // single bytes, row by row with no separators.
    out << "P6\n" << screen.width << " " << screen.height << "\n255\n";
    for (const Rgb& pixel : screen.pixels)
        out << static_cast<char>(pixel.red) << static_cast<char>(pixel.green)
            << static_cast<char>(pixel.blue);
    std::cerr << "screen kept in " << file << "\n";
}

std::string RunningGame::fileBytes(const std::string& relative) const
{
    std::ifstream file(play_ / relative, std::ios::binary);
    if (!file)
        return "<missing>";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

ScreenArea RunningGame::readClient(int left, int top, int width, int height) const
{
    return x.read(screenX(left), screenY(top), width, height);
}

ScreenArea RunningGame::slot(int i) const
{
    // Slots run row by row, four to a row, 80 pixels apart. Slot 6 is column 2 of row 1, so its
    // corner is at 168, 88.
    return readClient(8 + 80 * (i % 4), 8 + 80 * (i / 4), 64, 64);
}

// Aims at the slot's centre, 32 pixels in from the corner that slot() reads: slot 6 is clicked at
// 200, 120.
void RunningGame::clickSlot(int i) { x.click(screenX(40 + 80 * (i % 4)), screenY(40 + 80 * (i / 4))); }

void RunningGame::clickNewGame() { x.click(screenX(344 + 64), screenY(16 + 15)); }

void RunningGame::clickContinue() { x.click(screenX(344 + 64), screenY(56 + 15)); }

int RunningGame::newGameCaptionPixels() const
{
    // Starts two pixels in from the corner at 344, 16 that clickNewGame() measures from; the
    // Continue caption is read the same way, 40 pixels lower.
    return readClient(346, 18, 125, 26).count(newGameTextColour);
}

int RunningGame::continueCaptionPixels() const
{
    return readClient(346, 58, 125, 26).count(continueTextColour);
}

bool RunningGame::bannerShown() const
{
    // Asks for more than 200 of the 4800 pixels read, so a few chance matches do not pass for the
    // banner.
    return readClient(72, 72, 160, 30).count(bannerColour) > 200;
}

void RunningGame::chooseFromGameMenu(int downs, int subDowns)
{
    // Later counts are compared with this one, so a popup that was already open is not mistaken
    // for the menu.
    const int before = menusOpen(x);
    // The title "Игра" is the first of the menu bar, just above the client area.
    x.click(screenX(30), screenY(-9));
    if (!waitUntil([&] { return menusOpen(x) > before; }))
        throw std::runtime_error("the menu did not open");
    for (int i = 0; i < downs; ++i)
        x.key("Down");
    // 0 differs from the default -1: it still enters the submenu and takes its first item, which
    // Right has already selected. Level with `subDowns` 1 picks "Средняя".
    if (subDowns >= 0) {
        x.key("Right");
        if (!waitUntil([&] { return menusOpen(x) > before + 1; }))
            throw std::runtime_error("the submenu did not open");
        for (int i = 0; i < subDowns; ++i)
            x.key("Down");
    }
    x.key("Return");
    // Waits for the menus to go, so that a caller's next input does not land in them. Running out
    // of time here is not reported.
    waitUntil([&] { return menusOpen(x) == before; });
}

int menusOpen(const XServer& x)
{
    int open = 0;
    for (const TopWindow& window : x.windows())
        open += window.overrideRedirect && window.width > 20 ? 1 : 0;
    return open;
}

std::vector<TopWindow> errorBoxes(const XServer& x)
{
    std::vector<TopWindow> boxes;
    // The width test leaves out a window that bears the same title but is only one pixel wide.
    for (const TopWindow& window : x.windows())
        if (!window.overrideRedirect && window.title == "Lumora" && window.width > 1)
            boxes.push_back(window);
    return boxes;
}

void RunningGame::chooseWithKeys(int menu, int item)
{
    // A nested compositor shows a menu a moment after the program asks, and the keys for it
    // are the menu's once it stands: the screen where it opens has changed.
    const auto press = [this](const std::string& key) {
        const ScreenArea before = readClient(0, -20, 300, 240);
        x.key(key);
        if (!nested_)
            return;
        waitUntil([&] {
            const ScreenArea now = readClient(0, -20, 300, 240);
            int changed = 0;
            for (std::size_t i = 0; i < now.pixels.size(); ++i)
                changed += now.pixels[i] == before.pixels[i] ? 0 : 1;
            return changed > 2000;
        }, std::chrono::seconds(5));
    };
    press("F10");
    for (int i = 0; i < menu; ++i)
        press("Right");
    for (int i = 1; i < item; ++i)
        x.key("Down");
    // Held as a hand holds it: the menu closes at the press, and KWin on Wayland gives the
    // keyboard back to the main window only with the next key that comes after.
    if (nested_)
        x.key("Return", std::chrono::milliseconds(80));
    else
        x.key("Return");
}

} // namespace lumora::window
