// A temporary play folder with a `source` folder of records files.
#include "records_test_folder.h"

#include "board/files.h"
#include "records/records_files.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>

namespace lumora::testing {

// Creates a uniquely named folder with an empty `source` inside, makes it current so relative
// paths land there, and on destruction goes back and deletes it. The current folder belongs to the
// whole process, so overlapping objects must end in reverse order. The helpers resolve paths
// against `root`, not the current folder.
RecordsFolder::RecordsFolder() : previous_(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-records-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    root = pattern;
    source = root / "source";
    std::filesystem::create_directory(source);
    std::filesystem::current_path(root);
}

RecordsFolder::~RecordsFolder()
{
    // Leave first, or the process would stand in a deleted folder.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root, ignored);
}

void RecordsFolder::write(const std::string& path, const std::string& bytes) const
{
    std::ofstream(root / hostPath(path), std::ios::binary | std::ios::trunc) << bytes;
}

std::string RecordsFolder::read(const std::string& path) const
{
    std::ifstream file(root / hostPath(path), std::ios::binary);
    // A file that cannot be opened reads as empty; `exists` tells the two apart.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool RecordsFolder::exists(const std::string& path) const
{
    return std::filesystem::exists(root / hostPath(path));
}

void RecordsFolder::writeTable(const std::array<std::string, 10>& names,
                               const std::array<std::string, 10>& scores) const
{
    for (int rank = 1; rank <= 10; ++rank) {
        write(nameFilePath(rank), names[static_cast<std::size_t>(rank - 1)]);
        write(scoreFilePath(rank), scores[static_cast<std::size_t>(rank - 1)]);
    }
}

std::size_t RecordsFolder::strayEntries() const
{
    std::set<std::string> expected;
    for (int rank = 1; rank <= 10; ++rank) {
        // Drops the seven characters of "source/", leaving the bare name compared below.
        expected.insert(hostPath(nameFilePath(rank)).substr(7));
        expected.insert(hostPath(scoreFilePath(rank)).substr(7));
    }
    std::size_t stray = 0;
    for (const auto& entry : std::filesystem::directory_iterator(source))
        stray += expected.count(entry.path().filename().string()) == 0 ? 1 : 0;
    return stray;
}

} // namespace lumora::testing
