// SPDX-License-Identifier: MIT
#include "engine/files/FileUtils.h"

#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/files/AssetRoot.h"

namespace eng {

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

namespace {

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

/// `part` after `path`, with one slash between them.
void appendPart(std::string& path, std::string_view part) {
    if (!path.empty() && path.back() != '/') path += '/';
    path += part;
}

}  // namespace

std::string FileUtils::fullPathFor(std::string_view fileName) const {
    if (fileName.empty()) return {};
    std::string candidate(fileName);
    if (fileName.front() == '/') return isRegularFile(candidate) ? candidate : std::string();
    // Written into one string, tried folder after folder: a new day's pictures are looked for in
    // every folder while the game plays.
    for (const std::string& folder : folders_) {
        candidate.clear();
        if (folder.empty() || folder.front() != '/') candidate = root_;
        appendPart(candidate, folder);
        appendPart(candidate, fileName);
        if (isRegularFile(candidate)) return candidate;
    }
    candidate = root_;
    appendPart(candidate, fileName);
    return isRegularFile(candidate) ? candidate : std::string();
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
