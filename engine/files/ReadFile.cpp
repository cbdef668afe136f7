// SPDX-License-Identifier: MIT
// Reading a file a player or another program may have put anything at: a folder, a FIFO that
// would block for ever, a device that never ends, a file too large to hold.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/files/FileUtils.h"

namespace eng {
namespace {

std::string sizeText(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

/// Why a file of this kind is not read; empty for a regular file.
const char* whyNotRegular(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    return "is not a regular file";
}

class OpenFile {
  public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

bool refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

}  // namespace

bool readFileAt(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes,
                std::string* why) {
    out.clear();
    // Non-blocking, so opening a FIFO does not wait for a writer before fstat can refuse it.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0) return refuse(why, std::strerror(errno));
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) return refuse(why, std::strerror(errno));
    if (const char* kind = whyNotRegular(info.st_mode); *kind) return refuse(why, kind);
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes) return refuse(why, "is larger than " + sizeText(maxBytes));
    // One byte more than fstat said, so a file that grew since is noticed rather than cut.
    out.resize(size + 1);
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(file.fd(), out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.clear();
            return refuse(why, std::strerror(errno));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (got > maxBytes) {
            out.clear();
            return refuse(why, "is larger than " + sizeText(maxBytes));
        }
        if (got == out.size()) out.resize(std::min(out.size() * 2, maxBytes + 1));
    }
    out.resize(got);
    return true;
}

}  // namespace eng
