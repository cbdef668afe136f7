// SPDX-License-Identifier: MIT
#pragma once
// A node with an optional background over its content rectangle: a solid colour or a two-colour
// vertical gradient, with its own opacity (multiplied by the node's displayed opacity).

#include <cstdint>

#include "engine/scene/Node.h"

namespace eng {

class Layout : public Node {
  public:
    enum class Background { None, Solid, Gradient };

    static Layout* create();

    void setBackgroundType(Background type) { background_ = type; }
    Background getBackgroundType() const { return background_; }
    /// The solid colour.
    void setBackgroundColor(Color3B color) { solid_ = color; }
    /// The gradient: `top` at the top edge blending into `bottom` at the bottom edge.
    void setBackgroundColor(Color3B top, Color3B bottom) {
        gradientTop_ = top;
        gradientBottom_ = bottom;
    }
    Color3B getBackgroundColor() const { return solid_; }
    Color3B getBackgroundTopColor() const { return gradientTop_; }
    Color3B getBackgroundBottomColor() const { return gradientBottom_; }
    /// 0..255, default 255.
    void setBackgroundOpacity(std::uint8_t opacity) { backgroundOpacity_ = opacity; }
    std::uint8_t getBackgroundOpacity() const { return backgroundOpacity_; }

    void draw(Renderer& renderer, const DrawState& state) override;

  private:
    Background background_ = Background::None;
    Color3B solid_ = Color3B::white();
    Color3B gradientTop_ = Color3B::white();
    Color3B gradientBottom_ = Color3B::white();
    std::uint8_t backgroundOpacity_ = 255;
};

}  // namespace eng
