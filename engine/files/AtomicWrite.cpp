// SPDX-License-Identifier: MIT
#include "engine/files/AtomicWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"

namespace eng {
namespace {

// A single write may take only part of the data, so this goes on until nothing is left: if 6 of 10
// bytes go out, `data` moves on by 6 and 4 remain. A size of 0 succeeds without a call.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal came before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data,
                         FileReaders readers) {
    const std::string temp = path + ".tmp-" + std::to_string(::getpid());
    const mode_t mode = readers == FileReaders::owner ? 0600 : 0644;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        logWarn("files", "cannot create ", temp, ": ", std::strerror(errno));
        return false;
    }
    bool written = writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    int writeError = errno;
    // Some file systems report a write that did not land only when the file closes.
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        logWarn("files", "cannot write ", path, ": ", std::strerror(written ? errno : writeError));
        ::unlink(temp.c_str());
        return false;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    syncFolder(folder.empty() ? "." : folder);
    return true;
}

bool writeFileAtomically(const std::string& path, std::string_view text, FileReaders readers) {
    return writeFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), readers);
}

}  // namespace eng
