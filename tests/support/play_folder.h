// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A temporary play folder for the tests: a fresh folder made the current folder while the object
// lives, empty or holding a copy of the shipped data/ (pictures\ and source\), with its files
// named as the program names them ("pictures\5.bmp", "source\3.txt").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::testing {

class PlayFolder {
public:
    enum class Start { Empty, WithData };

    // `leaveOut` names files or folders of data/ not to copy ("pictures\1", "source\3.txt").
    explicit PlayFolder(Start start = Start::WithData, const std::vector<std::string>& leaveOut = {});
    // The previous current folder comes back, and the play folder goes.
    ~PlayFolder();
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Where a file or folder named as the program names it lies on the host.
    std::filesystem::path path(std::string_view programPath) const;

    // Replaces the file's bytes, making its folders; throws when it cannot.
    void write(std::string_view programPath, std::string_view bytes) const;
    // The file's bytes, or "" when it cannot be read.
    std::string read(std::string_view programPath) const;
    bool exists(std::string_view programPath) const;
    // Deletes a file or an empty folder; throws when there is none, so a mistyped path shows.
    void remove(std::string_view programPath) const;
    void makeFolder(std::string_view programPath) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

} // namespace lumora::testing
