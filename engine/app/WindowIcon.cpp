// SPDX-License-Identifier: MIT
#include "engine/app/WindowIcon.h"

#include <SDL.h>

#include <string>

#include "engine/base/AppIdentity.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/ImageFile.h"

namespace eng {

void showAppIcon(SDL_Window* window) {
    const std::string& icon = appIdentity().windowIcon;
    if (icon.empty()) return;
    const std::string path = FileUtils::instance().fullPathFor(icon);
    if (path.empty()) {
        logWarn("app", "no window icon: ", icon, " is not among the assets");
        return;
    }
    std::string why;
    SDL_Surface* image = decodeImageFile(path, why);
    if (!image) {
        logWarn("app", "no window icon: cannot read ", path, ": ", why);
        return;
    }
    SDL_SetWindowIcon(window, image);
    // SDL keeps its own copy of the icon, so the decoded surface is released here.
    SDL_FreeSurface(image);
}

}  // namespace eng
