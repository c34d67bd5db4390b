// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting the program on sway and finding its windows there.
#include "sway_game.h"

#include "running_game.h"
#include "support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <unistd.h>

namespace lumora::window {

namespace {

// Pixels from the top of the client area to the bottom of the window's surface; measuring up from
// the bottom spares the menu bar's height.
constexpr int ClientHeight = 321;

} // namespace

// Keeps a reference to the desktop, which must outlive the game. When it returns, sway lists the
// main window; otherwise it throws.
SwayGame::SwayGame(Sway& desktop, const std::function<void(const std::filesystem::path&)>& prepare)
    : sway(desktop), base_(makeTemporaryFolder()), play_(base_ / "play"),
      programCopy_(base_ / "lumora")
{
    // The shipped data is copied first, so `prepare` can change or delete files without touching
    // the originals.
    std::filesystem::copy(LUMORA_DATA_DIR, play_, std::filesystem::copy_options::recursive);
    if (prepare)
        prepare(play_);
    // The player runs a copy of the program in the test's own folder: the build may lie in a
    // folder that only the developer can enter (a home folder of mode 0700), out of the player's
    // reach when the player is another user.
    std::filesystem::copy_file(LUMORA_PROGRAM, programCopy_);
    // Comes after the copies and `prepare`, so that the files they made are handed over too.
    if (::geteuid() == 0)
        testing::handOver(base_, testing::nobody());

    program_ = std::make_unique<ChildProcess>(std::vector<std::string>{programCopy_.string()},
                                              programOptions());
    // windows() filters by the pid of `program_`, so the process must exist before this wait.
    if (!waitUntil([&] {
            for (const SwayWindow& window : windows())
                if (window.title == mainWindowTitle)
                    return true;
            return false;
        }))
        throw std::runtime_error("the main window did not appear on sway");
}

ChildProcess::Options SwayGame::programOptions() const
{
    ChildProcess::Options options;
    options.asPlayer = true;
    options.folder = play_.string();
    options.output = (base_ / "program.log").string();
    options.env = sway.sessionEnvironment();
    // Set after the session's variables, so these two win over any of the same name.
    options.env["HOME"] = base_.string();
    options.env["XDG_CONFIG_HOME"] = (base_ / "config").string();
    return options;
}

SwayGame::~SwayGame()
{
    // A helper's exception ends the test before GoogleTest counts it as a failure.
    const bool failed = ::testing::Test::HasFailure() || std::uncaught_exceptions() > 0;
    // Gathered before the program is stopped, while its windows still exist. It lists the whole
    // desktop, other programs included.
    std::string windows;
    if (failed)
        for (const SwayWindow& window : sway.windows())
            windows += "\"" + window.title + "\" " + window.shell + " " +
                       std::to_string(window.width) + "x" + std::to_string(window.height) + "+" +
                       std::to_string(window.left) + "+" + std::to_string(window.top) +
                       (window.floating ? " floating " + std::to_string(window.stackingPlace) : "") +
                       (window.focused ? " focused" : "") + (window.urgent ? " urgent" : "") + "\n";
    program_->stop();
    if (failed)
        reportProgramEnd(base_ / "program.log", windows);
    // With an error code the removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
}

// Matches by process, not title: two games on one desktop share the main window's title. Sway's
// order is kept.
std::vector<SwayWindow> SwayGame::windows() const
{
    std::vector<SwayWindow> own;
    for (const SwayWindow& window : sway.windows())
        if (window.pid == program_->pid())
            own.push_back(window);
    return own;
}

// A snapshot that doesn't wait: position and focus may change after it.
SwayWindow SwayGame::mainWindow() const
{
    for (const SwayWindow& window : windows())
        if (window.title == mainWindowTitle)
            return window;
    throw std::runtime_error("the main window is not on sway");
}

std::optional<SwayWindow> SwayGame::secondWindow() const
{
    std::vector<SwayWindow> others;
    for (const SwayWindow& window : windows())
        if (window.title != mainWindowTitle)
            others.push_back(window);
    // None and several both give an empty result, so a caller can poll until exactly one is left.
    if (others.size() != 1)
        return std::nullopt;
    return others.front();
}

void SwayGame::click(int clientX, int clientY)
{
    const SwayWindow main = mainWindow();
    // With top 100, height 345 and clientY 40, the click lands at 100 + 345 - 321 + 40 = 164.
    sway.input().click(main.left + clientX, main.top + main.height - ClientHeight + clientY);
}

// The keys go to whichever window has the keyboard. (1, 1) sends F10, Right, Down, Return: the
// second item of the second menu.
void SwayGame::chooseFromMenu(int menuToTheRight, int downs)
{
    WaylandInput& keys = sway.input();
    keys.key("F10");
    for (int i = 0; i < menuToTheRight; ++i)
        keys.key("Right");
    for (int i = 0; i < downs; ++i)
        keys.key("Down");
    keys.key("Return");
}

std::unique_ptr<ChildProcess> SwayGame::startAnotherCopy(
    const std::map<std::string, std::string>& environment) const
{
    ChildProcess::Options options = programOptions();
    // A name the session already sets is replaced.
    for (const auto& [name, value] : environment)
        options.env[name] = value;
    return std::make_unique<ChildProcess>(std::vector<std::string>{programCopy_.string()},
                                          options);
}

} // namespace lumora::window
