// SPDX-License-Identifier: MIT
#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureCache.h"

namespace eng {

namespace {

/// This node's units per texture pixel along one axis whose length in pixels per unit is
/// `pixelsPerUnit`: the wanted size rounded to a whole number of pixels, at least one.
float snappedPixel(float wanted, float pixelsPerUnit) {
    if (pixelsPerUnit <= 0.f) return wanted;
    const float pixels = std::max(1.f, std::round(wanted * pixelsPerUnit));
    return pixels / pixelsPerUnit;
}

/// Two corners along one axis, made smaller together when they would not fit in `length`.
std::pair<float, float> fitted(float low, float high, float length) {
    const float both = low + high;
    if (both <= length || both <= 0.f) return {low, high};
    const float share = std::max(length, 0.f) / both;
    return {low * share, high * share};
}

}  // namespace

NineSlice* NineSlice::create(std::string_view imageName, Insets insets) {
    return createWithTexture(TextureCache::instance().get(imageName), insets);
}

NineSlice* NineSlice::createWithTexture(Texture* texture, Insets insets) {
    auto* panel = autoreleased<NineSlice>();
    panel->setTexture(texture, insets);
    if (texture)
        panel->setContentSize(Size(static_cast<float>(texture->pixelWidth()),
                                   static_cast<float>(texture->pixelHeight())));
    return panel;
}

NineSlice::NineSlice() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void NineSlice::setTexture(Texture* texture, Insets insets) {
    texture_ = texture;
    if (!texture) {
        insets_ = {};
        return;
    }
    // Corners wider than the picture are cut to it.
    const int w = texture->pixelWidth(), h = texture->pixelHeight();
    insets_.left = std::clamp(insets.left, 0, w);
    insets_.right = std::clamp(insets.right, 0, w - insets_.left);
    insets_.top = std::clamp(insets.top, 0, h);
    insets_.bottom = std::clamp(insets.bottom, 0, h - insets_.top);
}

void NineSlice::setPixelSize(float units) {
    pixelSize_ = std::max(units, 0.f);
}

NineSlice::Borders NineSlice::bordersFor(const Affine& toPixels) const {
    const Size size = getContentSize();
    const float alongX = std::hypot(toPixels.a, toPixels.b);
    const float alongY = std::hypot(toPixels.c, toPixels.d);
    const float unitX = snappedPixel(pixelSize_, alongX);
    const float unitY = snappedPixel(pixelSize_, alongY);
    const auto [left, right] = fitted(static_cast<float>(insets_.left) * unitX,
                                      static_cast<float>(insets_.right) * unitX, size.width);
    const auto [bottom, top] = fitted(static_cast<float>(insets_.bottom) * unitY,
                                      static_cast<float>(insets_.top) * unitY, size.height);
    return {left, right, bottom, top};
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    if (!texture_ || size.width <= 0.f || size.height <= 0.f || state.opacity == 0) return;
    const Borders b = bordersFor(state.world.then(renderer.designToPixels()));
    const float tw = static_cast<float>(texture_->pixelWidth());
    const float th = static_cast<float>(texture_->pixelHeight());
    // Columns left to right and rows bottom to top, in this node's space and in the texture's
    // (whose rows run top to bottom).
    const float x[4] = {0.f, b.left, size.width - b.right, size.width};
    const float u[4] = {0.f, static_cast<float>(insets_.left),
                        tw - static_cast<float>(insets_.right), tw};
    const float y[4] = {0.f, b.bottom, size.height - b.top, size.height};
    const float v[4] = {th, th - static_cast<float>(insets_.bottom),
                        static_cast<float>(insets_.top), 0.f};
    TextureDraw d;
    d.texture = texture_.get();
    d.color = Color4B(state.color, state.opacity);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float width = x[col + 1] - x[col], height = y[row + 1] - y[row];
            const float sourceWidth = u[col + 1] - u[col], sourceHeight = v[row] - v[row + 1];
            if (width <= 0.f || height <= 0.f || sourceWidth <= 0.f || sourceHeight <= 0.f)
                continue;
            d.source = Rect(u[col], v[row + 1], sourceWidth, sourceHeight);
            d.size = Size(width, height);
            d.transform = Affine{1.f, 0.f, 0.f, 1.f, x[col], y[row]}.then(state.world);
            renderer.drawTexture(d);
        }
}

}  // namespace eng
