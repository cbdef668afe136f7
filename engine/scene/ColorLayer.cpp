// SPDX-License-Identifier: MIT
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace eng {

ColorLayer* ColorLayer::create(Color4B color) {
    return autoreleased<ColorLayer>(color);
}

ColorLayer::ColorLayer(Color4B color) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(Screen::instance().visibleSize());
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    // Follows the screen: a layer made before the design resolution changed still covers it all.
    const Rect visible = Screen::instance().visibleRect();
    if (getContentSize() != visible.size) setContentSize(visible.size);
    const Affine fromOrigin{1.f, 0.f, 0.f, 1.f, visible.origin.x, visible.origin.y};
    renderer.fillRect(fromOrigin.then(state.world), visible.size,
                      QuadColors::solid(Color4B(state.color, state.opacity)));
}

}  // namespace eng
