#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/host/Host.h"

namespace eng::host {
namespace {

std::string& chosenDir() {
    static std::string dir;
    return dir;
}

/// Creates every missing folder of `dir` with mode 0700 (the player's files are private).
bool makeFolders(const std::string& dir) {
    std::filesystem::path sofar;
    for (const auto& part : std::filesystem::path(dir)) {
        sofar /= part;
        if (part.empty() || part == "/") continue;
        if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) {
            logError("host", "cannot create the data folder ", sofar.string(), ": ",
                     std::strerror(errno));
            return false;
        }
    }
    return std::filesystem::is_directory(dir);
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

std::string dataDir() {
    if (!chosenDir().empty()) return makeFolders(chosenDir()) ? chosenDir() : std::string();
    char* pref = SDL_GetPrefPath("", "yarvel");
    if (!pref) {
        logError("host", "no data folder for the player: ", SDL_GetError());
        return {};
    }
    std::string dir = withSlash(pref);
    SDL_free(pref);
    return dir;
}

void setDataDir(std::string dir) {
    chosenDir() = withSlash(std::move(dir));
}

}  // namespace eng::host
