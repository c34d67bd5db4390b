// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A temporary play folder for the tests.
#include "support/play_folder.h"

#include "board/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lumora::testing {

namespace fs = std::filesystem;

namespace {

// Makes a uniquely named folder under the system's temporary directory, fills it from
// LUMORA_DATA_DIR when asked, and keeps it as the current folder until the object dies. The
// current folder belongs to the whole process, so objects whose lives overlap must end in the
// reverse order of their making. The file methods build their paths from root_, so they reach the
// play folder even if a test changes the current folder.
fs::path makeTemporaryFolder()
{
    std::string pattern = (fs::temp_directory_path() / "lumora-play-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in pattern itself, which is why pattern is
    // returned afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary play folder");
    return pattern;
}

// Copies data/ into `to` but for the files and folders in `leaveOut`.
void copyData(const fs::path& to, const std::vector<std::string>& leaveOut)
{
    const fs::path data = LUMORA_DATA_DIR;
    std::vector<fs::path> skipped;
    for (const std::string& left : leaveOut) {
        // Normalised because the search below compares whole paths: "source/./3.txt" must become
        // "source/3.txt" to match.
        const fs::path relative = fs::path(hostPath(left)).lexically_normal();
        // A name that matches nothing would leave the test running on the whole data.
        if (!fs::exists(data / relative))
            throw std::invalid_argument("data/ holds no " + left);
        skipped.push_back(relative);
    }
    for (auto entry = fs::recursive_directory_iterator(data); entry != fs::recursive_directory_iterator();
         ++entry) {
        const fs::path relative = entry->path().lexically_relative(data);
        if (std::find(skipped.begin(), skipped.end(), relative) != skipped.end()) {
            // Without this the walk would go on into the skipped folder and copy its files to a
            // target folder that was never made.
            entry.disable_recursion_pending();
            continue;
        }
        const fs::path target = to / relative;
        if (entry->is_directory())
            fs::create_directory(target);
        else
            fs::copy_file(entry->path(), target);
        // Tests change and delete these files, whatever the permissions of the checkout.
        fs::permissions(target,
                        entry->is_directory() ? fs::perms::owner_all
                                              : fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add);
    }
}

} // namespace

PlayFolder::PlayFolder(Start start, const std::vector<std::string>& leaveOut)
    : previous_(fs::current_path()), root_(makeTemporaryFolder())
{
    // The destructor does not run for a constructor that throws, so the folder already made has to
    // be removed here. Changing the current folder comes last, so a failed copy leaves it as it
    // was.
    try {
        if (start == Start::WithData)
            copyData(root_, leaveOut);
        else if (!leaveOut.empty())
            throw std::invalid_argument("an empty play folder has nothing to leave out");
        fs::current_path(root_);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        throw;
    }
}

PlayFolder::~PlayFolder()
{
    std::error_code ignored;
    // The process leaves the folder before deleting it, since some systems refuse to remove the
    // current folder. Failures go to the error code because a destructor must not throw.
    fs::current_path(previous_, ignored);
    fs::remove_all(root_, ignored);
}

fs::path PlayFolder::path(std::string_view programPath) const { return root_ / hostPath(programPath); }

void PlayFolder::write(std::string_view programPath, std::string_view bytes) const
{
    const fs::path file = path(programPath);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a failure of the last write shows in the check
    // below.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + std::string(programPath));
}

std::string PlayFolder::read(std::string_view programPath) const
{
    std::ifstream file(path(programPath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool PlayFolder::exists(std::string_view programPath) const { return fs::exists(path(programPath)); }

void PlayFolder::remove(std::string_view programPath) const
{
    if (!fs::remove(path(programPath)))
        throw std::runtime_error("nothing to remove at " + std::string(programPath));
}

void PlayFolder::makeFolder(std::string_view programPath) const
{
    fs::create_directories(path(programPath));
}

} // namespace lumora::testing
