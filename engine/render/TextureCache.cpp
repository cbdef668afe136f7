// SPDX-License-Identifier: MIT
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::get(std::string_view imageName) {
    if (auto it = textures_.find(imageName); it != textures_.end()) return it->second.get();
    Ref<Texture> texture;
    const std::string path = FileUtils::instance().fullPathFor(imageName);
    if (path.empty()) {
        logWarn("render", "image not found in the search folders: ", imageName);
    } else {
        texture = Texture::loadFile(path);
    }
    // A missing image is remembered too, so it is looked for (and logged) only once.
    return textures_.emplace(std::string(imageName), texture).first->second.get();
}

void TextureCache::clear() {
    textures_.clear();
}

}  // namespace eng
