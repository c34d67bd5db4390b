// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The twenty records files: their names, and reading and atomically replacing one of them.
#include "records/records_files.h"

#include "board/failure.h"
#include "board/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora {

namespace {

// A descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { closeNow(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing can report a write that failed late (NFS, a full disk).
    bool closeNow()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A fresh, exclusively created file beside the target: ".<name>.<pid>.<n>.tmp".
int createTemporaryBeside(const std::string& hostFile, std::string& temporary)
{
    static unsigned attempt = 0;
    const std::size_t slash = hostFile.rfind('/');
    const std::string prefix = slash == std::string::npos ? "" : hostFile.substr(0, slash + 1);
    const std::string name = hostFile.substr(prefix.size());
    for (int tries = 0; tries < 100; ++tries) {
        temporary = prefix + "." + name + "." + std::to_string(::getpid()) + "." +
                    std::to_string(attempt++) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::string nameFilePath(int rank) { return "source\\" + std::to_string(rank) + ".txt"; }

std::string scoreFilePath(int rank)
{
    const std::string number = std::to_string(rank);
    return "source\\" + number + number + ".txt";
}

std::string withCrLfLineBreaks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r') {
            result += "\r\n";
            if (at + 1 < text.size() && text[at + 1] == '\n')
                ++at;
        } else if (c == '\n') {
            result += "\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

std::string loadRecordsFile(const std::string& path)
{
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes)
        throw Failure("Cannot open file " + path);
    return std::move(*bytes);
}

void saveRecordsFile(const std::string& path, std::string_view bytes)
{
    const std::string target = hostPath(path);
    std::string temporary;
    Descriptor file(createTemporaryBeside(target, temporary));
    if (!file.valid())
        throw Failure("Cannot create file " + path);

    // The new file keeps the permissions the player gave the old one.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(file.get(), old.st_mode & 07777);

    const bool written = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    if (!file.closeNow() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw Failure("Cannot create file " + path);
    }
}

void syncRecordsFolder()
{
    Descriptor folder(::open("source", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
}

bool recordsFileExists(const std::string& path)
{
    struct stat status {};
    if (::lstat(hostPath(path).c_str(), &status) == 0)
        return true;
    return errno != ENOENT && errno != ENOTDIR;
}

} // namespace lumora
