// SPDX-License-Identifier: MIT
#include "engine/files/TemporaryFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"

namespace eng {

std::string memoryFolder() {
    constexpr const char* kShared = "/dev/shm";
    if (const char* chosen = std::getenv("TMPDIR"); chosen && *chosen) return "";
    std::error_code ec;
    return std::filesystem::is_directory(kShared, ec) && access(kShared, W_OK | X_OK) == 0 ? kShared
                                                                                           : "";
}

TemporaryFolder::TemporaryFolder(const std::string& prefix, const std::string& parent) {
    std::error_code ec;
    const std::filesystem::path in =
        parent.empty() ? std::filesystem::temp_directory_path(ec) : std::filesystem::path(parent);
    std::string pattern = (in / (prefix + "-XXXXXX")).string();
    if (!ec && mkdtemp(pattern.data()))
        path_ = pattern;
    else
        logError("files", "cannot create a temporary folder ", pattern, ": ",
                 ec ? ec.message() : std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    // Errors are collected in `ec` and logged, as a destructor must not throw.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    if (ec) logWarn("files", "could not remove the temporary folder ", path_, ": ", ec.message());
}

}  // namespace eng
