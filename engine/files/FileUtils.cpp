// SPDX-License-Identifier: MIT
#include "engine/files/FileUtils.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/files/AssetRoot.h"

namespace eng {
namespace fs = std::filesystem;

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() : root_(defaultAssetRoot()) {}

void FileUtils::setAssetRoot(std::string root) {
    root_ = std::move(root);
}

void FileUtils::addSearchFolder(std::string folder) {
    folders_.push_back(std::move(folder));
}

std::string FileUtils::folderPath(const std::string& folder) const {
    const fs::path p(folder);
    return p.is_absolute() ? folder : (fs::path(root_) / p).string();
}

std::string FileUtils::fullPathFor(std::string_view fileName) const {
    if (fileName.empty()) return {};
    std::error_code ec;
    const fs::path name(fileName);
    if (name.is_absolute()) return fs::is_regular_file(name, ec) ? name.string() : std::string();
    for (const std::string& folder : folders_) {
        const fs::path candidate = fs::path(folderPath(folder)) / name;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    const fs::path inRoot = fs::path(root_) / name;
    return fs::is_regular_file(inRoot, ec) ? inRoot.string() : std::string();
}

std::vector<std::uint8_t> FileUtils::readBytes(std::string_view fileName) const {
    std::vector<std::uint8_t> bytes;
    const std::string path = fullPathFor(fileName);
    if (path.empty()) {
        logDebug("files", "not found in the search folders: ", fileName);
    } else if (std::string why; !readFileAt(path, bytes, kMaxFileBytes, &why)) {
        logWarn("files", "cannot read ", path, ": ", why);
    }
    return bytes;
}

std::string FileUtils::readText(std::string_view fileName) const {
    const std::vector<std::uint8_t> bytes = readBytes(fileName);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace eng
