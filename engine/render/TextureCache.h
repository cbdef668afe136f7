// SPDX-License-Identifier: MIT
#pragma once
// Textures loaded by bare image name through the search folders, each file read once.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/render/Texture.h"

namespace eng {

class TextureCache {
  public:
    static TextureCache& instance();

    /// The texture of an image file found through the search folders; nullptr (logged once) when
    /// it is not there or cannot be read.
    Texture* get(std::string_view imageName);
    /// Forgets every texture (those still used by sprites live on with them).
    void clear();

  private:
    /// Found by the name as given: a look-up makes no string.
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace eng
