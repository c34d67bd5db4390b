// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A scripted stand-in for the desktop: a modal window "runs" a callback that plays the player's
// part, then the player closes it with its close box unless the callback closed it already.
#pragma once

#include "app/lumora.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lumora::testing {

class FakePlatform : public Platform {
public:
    void showModal(FormId form) override;
    void showModeless(FormId form) override;
    void close(FormId form) override;
    void hide(FormId form) override;
    bool isShowing(FormId form) const override { return showing.count(form) != 0; }
    void showError(const std::string& text) override { errors.push_back(text); }
    std::optional<Colour> chooseColour(Colour preselected,
                                       std::array<Colour, 16>& customColours) override;
    bool openUrl(const std::string& url) override
    {
        openedUrls.push_back(url);
        return opensUrls;
    }
    std::uint32_t utcMillisecondsOfDay() const override { return clock; }

    Lumora* app = nullptr;
    std::uint32_t clock = 0;
    std::set<FormId> showing;
    std::vector<std::string> errors;
    std::vector<std::string> openedUrls;
    bool opensUrls = true; // false: the desktop has no program for a URI
    // What happened, in order: "modal 5", "modeless 3", "close 3", "hide 5", "closed 3".
    std::vector<std::string> events;
    // What the player does while a modal window is open.
    std::map<FormId, std::function<void()>> player;
    // The colour dialog: given the preselected colour and the custom colours, what the player
    // confirms (nothing for Cancel). Without it the player cancels.
    std::function<std::optional<Colour>(Colour, std::array<Colour, 16>&)> colourPlayer;
    std::vector<Colour> preselectedColours; // what each run of the dialog offered
};

// A program on the fake platform, started up as the real one starts.
struct FakeProgram {
    FakeProgram() : app(platform) { platform.app = &app; }
    FakePlatform platform;
    Lumora app;
};

} // namespace lumora::testing
