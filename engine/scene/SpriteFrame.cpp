// SPDX-License-Identifier: MIT
#include "engine/scene/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect) {
    return autoreleased<SpriteFrame>(texture, rect);
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    const Rect whole = texture ? Rect(0.f, 0.f, static_cast<float>(texture->pixelWidth()),
                                      static_cast<float>(texture->pixelHeight()))
                               : Rect();
    return create(texture, whole);
}

SpriteFrame* SpriteFrame::create(std::string_view imageName) {
    Texture* texture = TextureCache::instance().get(imageName);
    // Without this test a missing image would give a frame with a null texture.
    return texture ? create(texture) : nullptr;
}

}  // namespace eng
