/*
 * Creates sprites whose texture, when present, uses nearest-neighbour sampling.
 */
#include "ui/PixelSprite.h"

eng::Sprite* createPixelSprite(std::string_view imageName) {
    eng::Sprite* sprite = eng::Sprite::create(imageName);
    if (sprite->getTexture()) sprite->getTexture()->setNearestFilter(true);
    return sprite;
}
