#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

bool createFolders(const std::string& dir) {
    std::filesystem::path sofar;
    for (const auto& part : std::filesystem::path(dir)) {
        sofar /= part;
        if (part.empty() || part == "/") continue;
        if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) {
            logError("files", "cannot create the folder ", sofar.string(), ": ",
                     std::strerror(errno));
            return false;
        }
    }
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec);
}

}  // namespace eng
