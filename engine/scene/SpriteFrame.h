// SPDX-License-Identifier: MIT
#pragma once
// A picture a sprite can show: a texture and the rectangle of it that is used.

#include <string_view>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/render/Texture.h"

namespace eng {

class SpriteFrame : public Object {
  public:
    /// The part `rect` of `texture`, in texture pixels from the top-left corner.
    static SpriteFrame* create(Texture* texture, Rect rect);
    /// The whole texture.
    static SpriteFrame* create(Texture* texture);
    /// The whole image found through the search folders; nullptr (logged) when it is missing.
    static SpriteFrame* create(std::string_view imageName);

    SpriteFrame(Texture* texture, Rect rect) : texture_(texture), rect_(rect) {}

    Texture* getTexture() const { return texture_.get(); }
    /// Texture pixels, origin top left.
    Rect getRect() const { return rect_; }

  private:
    Ref<Texture> texture_;
    Rect rect_;
};

}  // namespace eng
