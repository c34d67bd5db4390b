// A temporary play folder for the chooser's tests, made the current folder while it lives: the
// shipped records table and the fourteen pictures of the game, with card back n a JPEG (40 + n) pixels wide, so that the width
// of an image's picture tells which back it holds.
#pragma once

#include <filesystem>
#include <string>

namespace lumora::testing {

class BackPictureFolder {
public:
    BackPictureFolder();
    ~BackPictureFolder();
    BackPictureFolder(const BackPictureFolder&) = delete;
    BackPictureFolder& operator=(const BackPictureFolder&) = delete;

    // Deletes or writes a file named as the program names it ("pictures\1\4.jpg").
    void remove(const std::string& path) const;
    void writeJpeg(const std::string& path, int width, int height) const;

    std::filesystem::path root;

private:
    std::filesystem::path previous_;
};

// The natural width of card back n's picture in a fresh folder.
constexpr int backWidth(int backNumber) { return 40 + backNumber; }

} // namespace lumora::testing
