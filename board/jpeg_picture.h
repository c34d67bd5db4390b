// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// JPEG pictures through libjpeg: the header is read at load, the pixels at the first drawing.
#pragma once

#include "board/picture.h"
#include "board/picture_source.h"

#include <cstddef>
#include <memory>
#include <string>

namespace lumora {

// The most of a JPEG file read and kept for one picture until its first drawing: a file whose
// image has not ended by then is taken for one cut there. A photograph of 12 megapixels at a
// high quality fits; of a larger one, the drawn corner, whose data comes first, mostly does.
constexpr std::size_t MaxJpegImageBytes = std::size_t{16} << 20;

// Makes a JPEG picture of a file: reads the file up to the end of its image (its end-of-image
// marker, as libjpeg finds it), never what follows, and at most MaxJpegImageBytes of it. What
// is read is handed to jpegPictureFromBytes.
std::unique_ptr<Picture> readJpegPicture(PictureSource& source, DrawableLimit limit);

// Makes a JPEG picture of a file's bytes, all of them kept: an empty file gives the empty
// picture (nothing to draw, no message); otherwise libjpeg reads the header for the natural
// size and a header it rejects throws Failure "JPEG error #<libjpeg's message code>". The
// picture keeps the compressed bytes until its first drawing decodes the drawable part.
// Pictures made of identical bytes share one copy of them and one decoding.
std::unique_ptr<Picture> jpegPictureFromBytes(std::string file, DrawableLimit limit);

} // namespace lumora
