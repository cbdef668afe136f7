// SPDX-License-Identifier: MIT
#include "core/PixelSprite.h"

#include "engine/render/TextureCache.h"

void usePixelFilter(eng::Texture* texture) {
    if (texture) texture->setNearestFilter(true);
}

eng::Sprite* createPixelSprite(std::string_view imageName) {
    eng::Sprite* sprite = eng::Sprite::create(imageName);
    usePixelFilter(sprite->getTexture());
    return sprite;
}

bool setPixelTexture(eng::Sprite& sprite, std::string_view imageName) {
    // Sampling belongs to the texture, not the sprite, so a new image needs the filter set again.
    sprite.setTexture(imageName);
    usePixelFilter(sprite.getTexture());
    return sprite.getTexture() != nullptr;
}

eng::Texture* pixelTexture(std::string_view imageName) {
    eng::Texture* texture = eng::TextureCache::instance().get(imageName);
    usePixelFilter(texture);
    return texture;
}
