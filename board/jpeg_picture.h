// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// JPEG pictures through libjpeg: the header is read at load, the pixels at the first drawing.
#pragma once

#include "board/picture.h"

#include <memory>
#include <string>

namespace lumora {

// Makes a JPEG picture of a file held whole in memory: an empty file gives the empty picture
// (nothing to draw, no message); otherwise libjpeg reads the header for the natural size and a
// header it rejects throws Failure "JPEG error #<libjpeg's message code>". The picture keeps the
// compressed bytes until its first drawing decodes the drawable part. Pictures loaded from
// identical bytes share one copy of them and one decoding.
std::unique_ptr<Picture> readJpegPicture(std::string file, DrawableLimit limit);

} // namespace lumora
