// SPDX-License-Identifier: MIT
#include <filesystem>

#include "engine/files/FileUtils.h"
#include "engine/time/Clock.h"

namespace eng {

std::string moveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string stem = path + ".corrupt-" + utcStamp(Clock::instance().now());
    std::string target = stem;
    // symlink_status does not follow links, so even a dangling link counts as taken and is not
    // replaced by the rename.
    for (int n = 2; fs::symlink_status(target, ec).type() != fs::file_type::not_found; ++n) {
        if (n > 1000) return {};
        target = stem + "-" + std::to_string(n);
    }
    fs::rename(path, target, ec);
    return ec ? std::string() : target;
}

}  // namespace eng
