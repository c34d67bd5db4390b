// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A scripted stand-in for the desktop.
#include "support/fake_platform.h"

namespace lumora::testing {

namespace {
// Plays the desktop's part without opening any window: showing holds the forms that are up, and
// each window call is logged in events. The form calls reach back into app, which must be set
// before a form is shown or closed. A modal call runs its whole life, script and closing included,
// before it returns.
std::string number(FormId form) { return std::to_string(static_cast<int>(form)); }
} // namespace

void FakePlatform::showModal(FormId form)
{
    events.push_back("modal " + number(form));
    showing.insert(form);
    app->formShown(form);
    if (auto play = player.find(form); play != player.end() && play->second)
        play->second();
    if (isShowing(form))
        close(form); // the player closes it with its close box
}

void FakePlatform::showModeless(FormId form)
{
    events.push_back("modeless " + number(form));
    if (showing.insert(form).second)
        app->formShown(form);
}

void FakePlatform::close(FormId form)
{
    // Logged before the check, so closing a form that is not showing leaves "close 3" with no
    // "closed 3" after it.
    events.push_back("close " + number(form));
    if (!isShowing(form))
        return;
    app->formClosing(form);
    showing.erase(form);
    events.push_back("closed " + number(form));
}

void FakePlatform::hide(FormId form)
{
    events.push_back("hide " + number(form));
    showing.erase(form);
}

std::optional<Colour> FakePlatform::chooseColour(Colour preselected,
                                                 std::array<Colour, 16>& customColours)
{
    preselectedColours.push_back(preselected);
    if (!colourPlayer)
        return std::nullopt;
    // The script edits a copy, so a cancel leaves the caller's colours alone.
    std::array<Colour, 16> edited = customColours;
    std::optional<Colour> chosen = colourPlayer(preselected, edited);
    if (chosen)
        customColours = edited;
    return chosen;
}

} // namespace lumora::testing
