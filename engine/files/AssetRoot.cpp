// SPDX-License-Identifier: MIT
#include "engine/files/AssetRoot.h"

#include <filesystem>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;

std::string assetRootBeside(const std::string& executable, const std::string& besideExecutable,
                            const std::string& fallback) {
    if (executable.empty() || besideExecutable.empty()) return fallback;
    const fs::path candidate =
        (fs::path(executable).parent_path() / besideExecutable).lexically_normal();
    std::error_code ec;
    return fs::is_directory(candidate, ec) ? candidate.string() : fallback;
}

std::string defaultAssetRoot() {
    std::error_code ec;
    // The link names the file itself, not a symlink to it, so a link in another bin folder
    // still finds the installed assets.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return assetRootBeside(ec ? std::string() : self.string(), ENGINE_INSTALLED_ASSET_DIR,
                           ENGINE_DEFAULT_ASSET_DIR);
}

}  // namespace eng
