// A temporary play folder for the game's tests: a copy of the shipped data/ (pictures\ and
// source\) made the current folder for the test's lifetime.
#pragma once

#include <filesystem>
#include <string>

namespace lumora::testing {

class GamePlayFolder {
public:
    GamePlayFolder();
    ~GamePlayFolder();
    GamePlayFolder(const GamePlayFolder&) = delete;
    GamePlayFolder& operator=(const GamePlayFolder&) = delete;

    // Deletes a file named as the program names it ("pictures\5.bmp").
    void remove(const std::string& path) const;

    std::filesystem::path root;

private:
    std::filesystem::path previous_;
};

// The fourteen picture files the game reads, as the program names them.
extern const char* const gamePicturePaths[14];

} // namespace lumora::testing
