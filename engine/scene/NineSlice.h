// SPDX-License-Identifier: MIT
#pragma once
// A framed panel of any size from one small picture cut into nine: the four corners keep their
// pixel size, the edges stretch along their length and the middle both ways. A corner's texture
// pixel covers a whole number of screen pixels (at least one), so a pixel-art frame stays crisp
// at every window size; with nearest filtering on the texture nothing blurs. The content size is
// the panel's size; anchor: the middle.

#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class NineSlice : public Node {
  public:
    /// Widths of the corners, in texture pixels.
    struct Insets {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        constexpr bool operator==(const Insets&) const = default;
    };

    /// A panel of an image found through the search folders; a missing image draws nothing.
    static NineSlice* create(std::string_view imageName, Insets insets);
    static NineSlice* createWithTexture(Texture* texture, Insets insets);

    NineSlice();

    /// Shows `texture` cut at `insets`; the panel keeps its size.
    void setTexture(Texture* texture, Insets insets);
    Texture* getTexture() const { return texture_.get(); }
    Insets getInsets() const { return insets_; }
    /// The size one texture pixel of the frame is meant to be, in this node's units, before it
    /// is rounded to whole screen pixels.
    void setPixelSize(float units);
    float getPixelSize() const { return pixelSize_; }

    /// The corners' size in this node's units when drawn through `toPixels` (this node's space
    /// to surface pixels): widths of the left and right, heights of the bottom and top.
    struct Borders {
        float left, right, bottom, top;
    };
    Borders bordersFor(const Affine& toPixels) const;

    void draw(Renderer& renderer, const DrawState& state) override;

  private:
    Ref<Texture> texture_;
    Insets insets_;
    float pixelSize_ = 1.f;
};

}  // namespace eng
