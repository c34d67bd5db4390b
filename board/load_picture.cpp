// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Load picture from file: the extension chooses the reader, which reads the file as far as its
// format needs, and the image's picture is replaced only when the new one was read without
// failure.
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

// A plain file as a picture's source: a file that cannot be read fails as one that cannot be
// opened.
class FileSource : public PictureSource {
public:
    FileSource(PlainFile file, std::string_view path) : file_(std::move(file)), path_(path) {}

    std::uint64_t size() const override { return file_.size(); }

    std::size_t readAt(std::uint64_t offset, char* into, std::size_t length) override
    {
        const std::optional<std::size_t> got = file_.readAt(offset, into, length);
        if (!got)
            throw Failure(cannotOpenMessage(path_));
        return *got;
    }

private:
    PlainFile file_;
    std::string_view path_;
};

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
    std::optional<PlainFile> file = PlainFile::open(path);
    if (!file)
        throw Failure(cannotOpenMessage(path));
    FileSource source(std::move(*file), path);
    const DrawableLimit limit{image.width, image.height};
    image.picture = *format == Format::Bitmap ? readBmpPicture(source, limit)
                                              : readJpegPicture(source, limit);
}

} // namespace lumora
