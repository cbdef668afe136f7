// SPDX-License-Identifier: MIT
#include "engine/scene/Sprite.h"

#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"

namespace eng {

Sprite* Sprite::create() {
    return autoreleased<Sprite>();
}

Sprite* Sprite::create(std::string_view imageName) {
    Sprite* sprite = create();
    sprite->setTexture(imageName);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void Sprite::setTexture(std::string_view imageName) {
    setTexture(TextureCache::instance().get(imageName));
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    setTextureRect(texture ? Rect(0.f, 0.f, static_cast<float>(texture->pixelWidth()),
                                  static_cast<float>(texture->pixelHeight()))
                           : Rect());
}

void Sprite::setTextureRect(Rect rect) {
    rect_ = rect;
    // Pixels become design units here: with a scale factor of 2, a 200 x 100 pixel rectangle gives
    // a content size of 100 x 50.
    const float scale = Screen::instance().contentScaleFactor();
    setContentSize(Size(rect.size.width / scale, rect.size.height / scale));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame leaves the current picture in place, unlike a null texture, which clears it.
    if (!frame) return;
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Textures are compared by identity, not by their pixels.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_) return;
    TextureDraw d;
    d.texture = texture_.get();
    d.source = rect_;
    d.size = getContentSize();
    d.transform = state.world;
    d.color = Color4B(state.color, state.opacity);
    d.blend = blend_;
    d.flipX = isFlippedX();
    renderer.drawTexture(d);
}

}  // namespace eng
