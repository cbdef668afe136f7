// SPDX-License-Identifier: MIT
#include "engine/store/StoreAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/files/FileUtils.h"

namespace eng {
namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

/// A byte written to a file of its own in `folder` and the file removed: the folder takes new files
/// and the disk has room. Empty when it does.
std::string whyFolderCannotBeWritten(const std::string& folder) {
    // One fixed name, so a check a kill cut short leaves no pile of them.
    const std::string probe = (std::filesystem::path(folder) / ".write-check").string();
    const int fd =
        ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return "the folder cannot be written: " + std::string(std::strerror(errno));
    const char byte = 0;
    const bool wrote = ::write(fd, &byte, 1) == 1;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    ::unlink(probe.c_str());
    if (!wrote) return "nothing can be written there: " + std::string(std::strerror(writeError));
    if (!closed) return "nothing can be written there: " + std::string(std::strerror(closeError));
    return {};
}

/// Empty when `path` is missing or a regular file that can be opened for writing.
std::string whyFileCannotBeWritten(const std::string& path, const std::string& name) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? std::string() : name + ": " + std::strerror(errno);
    // A link to the real file is followed as SQLite follows it; a link to nothing or to a
    // special file is refused below.
    if (S_ISLNK(info.st_mode) && ::stat(path.c_str(), &info) != 0)
        return name + " is a link to nothing";
    if (!S_ISREG(info.st_mode)) return name + " is " + kindOf(info.st_mode);
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return name + " cannot be written: " + std::strerror(errno);
    ::close(fd);
    return {};
}

}  // namespace

std::string whyStoreCannotBeWritten(const std::string& folder, const std::string& fileName) {
    if (std::string why; !createFolders(folder, &why)) return "the folder cannot be made: " + why;
    if (std::string why = whyFolderCannotBeWritten(folder); !why.empty()) return why;
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    for (const char* suffix : {"", "-wal", "-shm"})
        if (std::string why = whyFileCannotBeWritten(path + suffix, fileName + suffix);
            !why.empty())
            return why;
    return {};
}

}  // namespace eng
