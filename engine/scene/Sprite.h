// SPDX-License-Identifier: MIT
#pragma once
// A node that shows a texture (or a rectangle of one). Its content size is the picture's size in
// design units: texture pixels divided by the screen's content scale factor. Anchor: the middle.

#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace eng {

class Sprite : public Node {
  public:
    /// A sprite of an image found through the search folders. A missing image gives an empty
    /// sprite (nothing drawn, size 0; the texture cache logs it) rather than no sprite at all.
    static Sprite* create(std::string_view imageName);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// Nothing to show yet.
    static Sprite* create();

    Sprite();

    /// Shows the whole of `texture` (nullptr: nothing) and takes its size.
    void setTexture(Texture* texture);
    void setTexture(std::string_view imageName);
    Texture* getTexture() const { return texture_.get(); }
    /// Shows the part `rect` (texture pixels, origin top left) and takes its size.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const { return rect_; }
    void setSpriteFrame(SpriteFrame* frame);
    /// Whether the sprite shows exactly that frame's texture and rectangle.
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const DrawState& state) override;

  private:
    Ref<Texture> texture_;
    Rect rect_;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace eng
