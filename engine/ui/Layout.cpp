// SPDX-License-Identifier: MIT
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace eng {
namespace {

Color4B shaded(Color3B c, Color3B tint, int alpha) {
    // Multiplies as int and divides by 255, so a white tint changes nothing: 200 * 255 / 255 =
    // 200.
    const auto mul = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Layout* Layout::create() {
    return autoreleased<Layout>();
}

void Layout::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    if (background_ == Background::None || size.width <= 0.f || size.height <= 0.f) return;
    // Integer division truncates: 128 over 128 gives 16384 / 255 = 64.
    const int alpha = backgroundOpacity_ * state.opacity / 255;
    if (alpha == 0) return;
    const QuadColors colors =
        background_ == Background::Solid
            ? QuadColors::solid(shaded(solid_, state.color, alpha))
            : QuadColors::vertical(shaded(gradientBottom_, state.color, alpha),
                                   shaded(gradientTop_, state.color, alpha));
    renderer.fillRect(state.world, size, colors);
}

}  // namespace eng
