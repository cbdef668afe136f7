// SPDX-License-Identifier: MIT
#include "engine/files/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"

namespace eng {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / (prefix + "-XXXXXX")).string();
    if (!ec && mkdtemp(pattern.data()))
        path_ = pattern;
    else
        logError("files", "cannot create a temporary folder ", pattern, ": ",
                 ec ? ec.message() : std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    if (ec) logWarn("files", "could not remove the temporary folder ", path_, ": ", ec.message());
}

}  // namespace eng
