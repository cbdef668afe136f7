// SPDX-License-Identifier: MIT
#include "engine/render/QuadPlacement.h"

#include <cmath>
#include <numbers>

namespace eng {

QuadPlacement placeQuad(const Affine& toPixels, Size size, bool flipX) {
    // The image's top-left corner and its two edges as they land on screen.
    const Vec2 topLeft = toPixels.apply(Vec2(0.f, size.height));
    const Vec2 across = toPixels.apply(Vec2(size.width, size.height)) - topLeft;
    const Vec2 down = toPixels.apply(Vec2(0.f, 0.f)) - topLeft;

    QuadPlacement p;
    p.width = across.length();
    p.height = down.length();
    p.angle = std::atan2(across.y, across.x) * 180.0 / std::numbers::pi;
    if (std::abs(p.angle) < 1e-4) p.angle = 0.0;
    p.flipHorizontal = flipX;
    // On screen "down" is "across" turned a quarter clockwise; otherwise the image is mirrored top
    // to bottom, and SDL's vertical flip keeps the rectangle with its top edge on the mirrored
    // side.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.f;
    const Vec2 origin = mirrored ? topLeft + down : topLeft;
    p.flipVertical = mirrored;
    const float dot = across.x * down.x + across.y * down.y;
    p.skewed = std::abs(dot) > 1e-3f * p.width * p.height;
    p.x = origin.x;
    p.y = origin.y;
    return p;
}

}  // namespace eng
