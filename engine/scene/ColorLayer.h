// SPDX-License-Identifier: MIT
#pragma once
// A full-screen rectangle of one colour: it always covers the visible part of the design space,
// whatever the design resolution is now. Its colour is the node's tint, so TintTo changes it, and
// its alpha the node's opacity.

#include "engine/scene/Node.h"

namespace eng {

class ColorLayer : public Node {
  public:
    static ColorLayer* create(Color4B color);

    explicit ColorLayer(Color4B color);

    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace eng
