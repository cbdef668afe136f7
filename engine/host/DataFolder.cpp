// SPDX-License-Identifier: MIT
#include <SDL.h>

#include "engine/base/AppIdentity.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Host.h"

namespace eng::host {
namespace {

std::string& chosenDir() {
    static std::string dir;
    return dir;
}

// Leaves an empty text empty, so setDataDir("") still reads as no choice made.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

std::string dataDir() {
    // A chosen folder that cannot be created gives an empty result, with no fall back to SDL's.
    if (!chosenDir().empty()) return createFolders(chosenDir()) ? chosenDir() : std::string();
    const std::string& app = appIdentity().name;
    if (app.empty()) {
        logError("host", "no data folder for the player: the app has not named itself");
        return {};
    }
    char* pref = SDL_GetPrefPath("", app.c_str());
    if (!pref) {
        logError("host", "no data folder for the player: ", SDL_GetError());
        return {};
    }
    // Copied first, because SDL's buffer is released on the next line.
    std::string dir = withSlash(pref);
    SDL_free(pref);
    return dir;
}

void setDataDir(std::string dir) {
    chosenDir() = withSlash(std::move(dir));
}

}  // namespace eng::host
