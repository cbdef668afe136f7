// SPDX-License-Identifier: MIT
#include "engine/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

std::unique_ptr<StoreLock> StoreLock::tryAcquire(const std::string& folder, Refusal* refusal) {
    const auto refuse = [&](Refusal why) {
        if (refusal) *refusal = why;
        return nullptr;
    };
    if (!createFolders(folder)) {
        logWarn("store", "no data folder at ", folder, " to lock");
        return refuse(Refusal::CannotLock);
    }
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // O_CLOEXEC keeps a program started by the holder from inheriting the descriptor, and with it
    // the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        logWarn("store", "cannot open the lock ", path, ": ", std::strerror(errno));
        return refuse(Refusal::CannotLock);
    }
    // An advisory lock of the open file: a second holder in this very process is refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return refuse(Refusal::HeldElsewhere);
        logWarn("store", "cannot lock ", path, ": ", std::strerror(error));
        return refuse(Refusal::CannotLock);
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<StoreLock>(new StoreLock(fd));
}

StoreLock::~StoreLock() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace eng
