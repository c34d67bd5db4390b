// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The twenty records files: their names, and reading and atomically replacing one of them.
#include "records/records_files.h"

#include "board/failure.h"
#include "board/files.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <tuple>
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
    // Holds another descriptor, the one held before closed.
    void reset(int fd)
    {
        closeNow();
        fd_ = fd;
    }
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

// Writes the bytes at the start of the file; how many reached it, all of them unless a write
// failed.
std::size_t writeAtStart(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    return done;
}

bool writeAll(int fd, std::string_view bytes) { return writeAtStart(fd, bytes) == bytes.size(); }

// The first `length` bytes of the file, or nothing when they cannot be read.
std::optional<std::string> readStart(int fd, std::size_t length)
{
    std::string bytes(length, '\0');
    if (readAt(fd, 0, bytes.data(), length) != length)
        return std::nullopt;
    return bytes;
}

// The folder part of a host path, with its slash ("source/"), or "" for a bare name.
std::string folderOf(const std::string& hostFile)
{
    const std::size_t slash = hostFile.rfind('/');
    return slash == std::string::npos ? "" : hostFile.substr(0, slash + 1);
}

// The file that writing to the path reaches: symbolic links followed to their end, which need
// not exist yet (a dangling link's target is where an in-place write would create the file).
// Nothing after too many links, as the system itself gives up on a loop.
std::optional<std::string> finalTarget(std::string hostFile)
{
    for (int links = 0; links < 40; ++links) {
        struct stat status {};
        if (::lstat(hostFile.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return hostFile;
        std::string link(4096, '\0');
        const ssize_t length = ::readlink(hostFile.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) == link.size())
            return std::nullopt;
        link.resize(static_cast<std::size_t>(length));
        hostFile = link.front() == '/' ? link : folderOf(hostFile) + link;
    }
    return std::nullopt;
}

// A fresh, exclusively created file beside the target: ".<name>.<pid>.<n>.tmp".
int createTemporaryBeside(const std::string& hostFile, std::string& temporary)
{
    static unsigned attempt = 0;
    const std::string prefix = folderOf(hostFile);
    const std::string name = hostFile.substr(prefix.size());
    for (int tries = 0; tries < 100; ++tries) {
        temporary = prefix + "." + name + "." + std::to_string(::getpid()) + "." +
                    std::to_string(attempt++) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The folder allows no new file, though the file itself may be written.
bool folderRefusesNewFiles(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// A new file renamed over the old one would lose what writing in place keeps: the old file's
// other hard links would keep the old text, and a file that is a mount point (a file
// bind-mounted there) cannot be renamed over. The mount is asked of the kernel: comparing the
// file's device with its folder's would also take every file of an overlay file system whose
// layers lie on other devices for a mount point.
bool renameWouldLoseTheFile(int fd, const struct stat& old)
{
    if (old.st_nlink > 1)
        return true;
    struct statx status {};
    return ::statx(fd, "", AT_EMPTY_PATH, 0, &status) == 0 &&
           (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
           (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

// The file system has no room for the bytes: a full disk, a quota, the file size limit.
bool noRoom(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// Writes the bytes over the file's own, keeping it the same file, with its owner, mode and
// links, and its old bytes whole unless the new ones are whole. First the room for them is
// taken, before anything changes: a file system without room refuses the save there. Where it
// cannot promise the room (it cannot preallocate, or it copies blocks on writing), the old
// bytes that the new ones cover are kept aside (when the file can be read) and put back, with
// the old length, when writing or flushing fails. A shorter text cuts the old one only once it
// is on the disk. `oldSize` is the file's length when it was opened.
bool rewriteInPlace(int fd, std::uint64_t oldSize, bool readable, std::string_view bytes)
{
    if (!bytes.empty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        noRoom(errno))
        return false;
    const std::optional<std::string> aside =
        readable ? readStart(fd, static_cast<std::size_t>(std::min<std::uint64_t>(oldSize, bytes.size())))
                 : std::nullopt;
    const auto putBack = [&](std::size_t written) {
        if (aside)
            writeAtStart(fd, std::string_view(*aside).substr(0, written));
        std::ignore = ::ftruncate(fd, static_cast<off_t>(oldSize));
    };
    const std::size_t written = writeAtStart(fd, bytes);
    if (written != bytes.size() || ::fsync(fd) != 0) {
        putBack(written);
        return false;
    }
    if (bytes.size() < oldSize) {
        if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
            putBack(written);
            return false;
        }
        return ::fsync(fd) == 0; // the new text is whole; only its length may not be on the disk
    }
    return true;
}

// Gives the new file the old one's owner, group and permissions (owner first: changing it
// clears the set-id bits). False when the player may not give them all, a file of another
// owner or of a group the player is not in: the rename would change them.
bool giveOwnerAndMode(int fd, const struct stat& old)
{
    struct stat now {};
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 && ::fchmod(fd, old.st_mode & 07777) == 0 &&
           ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

// Flushes a folder's entries (a rename in it) to disk, as far as the system lets it.
void syncFolder(const std::string& folder)
{
    Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.valid())
        ::fsync(opened.get());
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
    std::optional<std::string> bytes = readRecordsFile(path);
    if (!bytes)
        throw Failure(cannotOpenMessage(path));
    return std::move(*bytes);
}

std::optional<std::string> readRecordsFile(const std::string& path)
{
    return readWholeFile(path, MaxRecordsFileBytes);
}

void saveRecordsFile(const std::string& path, std::string_view bytes)
{
    const auto cannotCreate = [&path] { return Failure("Cannot create file " + path); };
    const std::string link = hostPath(path);
    const std::optional<std::string> target = finalTarget(link);
    if (!target)
        throw cannotCreate();

    // Opened for writing as an in-place save would open it, without truncating: a file the
    // player may not write, or one that is not a plain file, is refused here and stays as it is.
    // Opened for reading too where the player may, so that writing in place can keep aside what
    // it covers.
    constexpr int openFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor old(::open(target->c_str(), O_RDWR | openFlags));
    const bool readable = old.valid();
    if (!readable && errno == EACCES)
        old.reset(::open(target->c_str(), O_WRONLY | openFlags));
    const bool existed = old.valid();
    if (!existed && errno != ENOENT)
        throw cannotCreate();
    struct stat oldStatus {};
    if (existed && (::fstat(old.get(), &oldStatus) != 0 || !S_ISREG(oldStatus.st_mode)))
        throw cannotCreate();
    // Where the replacement cannot keep what writing in place keeps, the file is written in place.
    const auto writeInPlace = [&] {
        if (!rewriteInPlace(old.get(), static_cast<std::uint64_t>(oldStatus.st_size), readable, bytes) ||
            !old.closeNow())
            throw cannotCreate();
    };
    if (existed && renameWouldLoseTheFile(old.get(), oldStatus)) {
        writeInPlace();
        return;
    }

    std::string temporary;
    Descriptor file(createTemporaryBeside(*target, temporary));
    if (!file.valid()) {
        if (!existed || !folderRefusesNewFiles(errno))
            throw cannotCreate();
        writeInPlace();
        return;
    }
    const auto discardTemporary = [&] {
        file.closeNow();
        ::unlink(temporary.c_str());
    };
    if (existed && !giveOwnerAndMode(file.get(), oldStatus)) {
        discardTemporary();
        writeInPlace();
        return;
    }

    const bool written = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    if (!file.closeNow() || !written) {
        discardTemporary();
        throw cannotCreate();
    }
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
        discardTemporary();
        throw cannotCreate();
    }
    // A link's target may lie outside `source`, whose flush would not cover this rename.
    if (folderOf(*target) != folderOf(link))
        syncFolder(folderOf(*target) + ".");
}

void syncRecordsFolder() { syncFolder("source"); }

bool recordsFileExists(const std::string& path)
{
    struct stat status {};
    if (::lstat(hostPath(path).c_str(), &status) == 0)
        return true;
    return errno != ENOENT && errno != ENOTDIR;
}

} // namespace lumora
