// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Load picture from file: the extension chooses the reader, the file is read whole, and the
// image's picture is replaced only when the new one was read without failure.
#include "board/load_picture.h"

#include "board/bmp_reader.h"
#include "board/failure.h"
#include "board/files.h"
#include "board/jpeg_picture.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace lumora {
namespace {

enum class Format { Bitmap, Jpeg };

// The characters after the last "." with no backslash or colon after it; empty without one.
std::string_view extensionOf(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos ||
        path.find_first_of("\\:", dot + 1) != std::string_view::npos)
        return {};
    return path.substr(dot + 1);
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The registered formats. Icons and metafiles are left out: no picture of the game is one.
std::optional<Format> formatOf(std::string_view extension)
{
    struct Registration {
        std::string_view extension;
        Format format;
    };
    static constexpr Registration registry[] = {
        {"bmp", Format::Bitmap},
        {"jpg", Format::Jpeg},
        {"jpeg", Format::Jpeg},
    };
    for (const Registration& entry : registry)
        if (equalIgnoringCase(entry.extension, extension))
            return entry.format;
    return std::nullopt;
}

} // namespace

void loadPictureFromFile(Image& image, std::string_view path)
{
    const std::string_view extension = extensionOf(path);
    const std::optional<Format> format = formatOf(extension);
    if (!format)
        throw Failure("Unknown picture file extension (." + std::string(extension) + ")");
    std::optional<std::string> file = readWholeFile(path);
    if (!file)
        throw Failure("Cannot open file " + std::string(path));
    const DrawableLimit limit{image.width, image.height};
    image.picture = *format == Format::Bitmap ? readBmpPicture(*file, limit)
                                              : readJpegPicture(std::move(*file), limit);
}

} // namespace lumora
