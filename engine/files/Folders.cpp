// SPDX-License-Identifier: MIT
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

bool createFolders(const std::string& dir, std::string* why) {
    const auto fail = [&](std::string reason) {
        if (why)
            *why = std::move(reason);
        else
            logError("files", reason);
        return false;
    };
    std::filesystem::path sofar;
    for (const auto& part : std::filesystem::path(dir)) {
        sofar /= part;
        // "/a/b/" splits into "/", "a", "b" and an empty last part; only "a" and "b" need
        // creating.
        if (part.empty() || part == "/") continue;
        // EEXIST also comes back when a plain file has the name, which is why the check after the
        // loop is needed.
        if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST)
            return fail("cannot create the folder " + sofar.string() + ": " + std::strerror(errno));
    }
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    return fail(dir + " is not a folder" + (ec ? ": " + ec.message() : std::string()));
}

}  // namespace eng
