// SPDX-License-Identifier: MIT
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/files/FileUtils.h"

namespace eng {

std::string whyNotAnOutputFile(const std::string& path) {
    if (path.empty()) return "no file named";
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) return std::strerror(errno);
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        std::error_code ec;
        if (!parent.empty() && !std::filesystem::is_directory(parent, ec))
            return "its folder " + parent.string() + " does not exist";
        return {};
    }
    if (S_ISREG(info.st_mode)) return {};
    if (S_ISLNK(info.st_mode)) return "it is a symbolic link; name the file itself";
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (S_ISFIFO(info.st_mode)) return "it is a pipe";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "it is a device";
    return "it is not a regular file";
}

}  // namespace eng
