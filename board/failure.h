// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one exception type of the program: a failure that ends the event handler it happens in.
#pragma once

#include <stdexcept>
#include <string>

namespace lumora {

// Carries the message shown in the error box (UTF-8). No handler of the logic catches it;
// the dispatcher reports it and the program goes on.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

} // namespace lumora
