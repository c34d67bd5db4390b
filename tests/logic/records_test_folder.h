// A temporary play folder with a `source` folder of records files, made the current folder for
// the test's lifetime.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace lumora::testing {

class RecordsFolder {
public:
    RecordsFolder();
    ~RecordsFolder();
    RecordsFolder(const RecordsFolder&) = delete;
    RecordsFolder& operator=(const RecordsFolder&) = delete;

    // Paths as the program writes them: "source\3.txt".
    void write(const std::string& path, const std::string& bytes) const;
    std::string read(const std::string& path) const;
    bool exists(const std::string& path) const;

    // The twenty files from names and scores of ranks 1..10 (bytes as they go into the files).
    void writeTable(const std::array<std::string, 10>& names,
                    const std::array<std::string, 10>& scores) const;

    // The folder's entries other than the twenty records files (left-over temporary files).
    std::size_t strayEntries() const;

    std::filesystem::path root;
    std::filesystem::path source;

private:
    std::filesystem::path previous_;
};

} // namespace lumora::testing
