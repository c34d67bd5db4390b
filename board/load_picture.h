// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Load picture from file: the one way a picture reaches an image.
#pragma once

#include "board/controls.h"

#include <string_view>

namespace lumora {

// Replaces the image's picture by the contents of the file at a backslash-separated path
// relative to the current directory. The format is chosen by the extension alone. Throws
// Failure with the platform's message; on failure the image keeps the picture it had.
void loadPictureFromFile(Image& image, std::string_view path);

} // namespace lumora
