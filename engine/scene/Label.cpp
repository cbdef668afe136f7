// SPDX-License-Identifier: MIT
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRaster.h"

namespace eng {

namespace {

/// The font of `path` at `size` design units on a screen of `pixelsPerUnit`, or nullptr.
TTF_Font* fontAt(const std::string& path, float size, float pixelsPerUnit) {
    if (path.empty()) return nullptr;
    const int pixels = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
    return FontCache::instance().get(path, pixels);
}

}  // namespace

Label* Label::create(const LabelDef& def) {
    return autoreleased<Label>(def);
}

Label* Label::create(std::string_view text, std::string_view font, float size) {
    LabelDef def;
    def.text = text;
    def.font = font;
    def.size = size;
    return create(def);
}

Label::Label(const LabelDef& def) : def_(def) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setColor(def.color);
    fontPath_ = FontCache::instance().pathFor(def_.font);
}

std::size_t Label::getStringLength() const {
    return utf8Length(def_.text);
}

void Label::setString(std::string_view text) {
    if (text == def_.text) return;
    def_.text = text;
    markStale();
}

void Label::setFont(std::string_view font) {
    if (font == def_.font) return;
    def_.font = font;
    fontPath_ = FontCache::instance().pathFor(font);
    markStale();
}

void Label::setFontSize(float size) {
    if (size == def_.size) return;
    def_.size = size;
    markStale();
}

void Label::setMaxLineWidth(float width) {
    if (width == def_.maxLineWidth) return;
    def_.maxLineWidth = width;
    markStale();
}

void Label::setAlignment(TextAlign align) {
    if (align == def_.align) return;
    def_.align = align;
    markStale();
}

// Does not mark the label stale: the shadow is the same raster drawn a second time in another
// colour.
void Label::enableShadow(Color4B color, Vec2 offset) {
    def_.shadow = true;
    def_.shadowColor = color;
    def_.shadowOffset = offset;
}

void Label::markStale() {
    layoutStale_ = true;
    rasterStale_ = true;
}

void Label::settleContentSize() const {
    // Asking for the size lays the text out; only drawing rasterises it. A run that draws
    // nothing never pays for glyphs.
    if (layoutStale_) const_cast<Label*>(this)->layOut();
}

std::size_t Label::getLineCount() const {
    settleContentSize();
    return lines_.size();
}

void Label::layOut() {
    layoutStale_ = false;
    rasterStale_ = true;
    const float scale = Screen::instance().pixelsPerUnit();
    layoutScale_ = scale;
    lines_.clear();
    TTF_Font* font = fontAt(*fontPath_, def_.size, scale);
    TextExtent extent;
    if (font && !def_.text.empty()) {
        const auto measure = [font](std::string_view s) {
            return static_cast<float>(measureLine(font, std::string(s)));
        };
        lines_ = wrapLines(def_.text, def_.maxLineWidth * scale, measure);
        extent = measureLines(font, lines_);
    }
    setContentSize(
        Size(static_cast<float>(extent.width) / scale, static_cast<float>(extent.height) / scale));
}

void Label::rasterize() {
    const float scale = Screen::instance().pixelsPerUnit();
    if (layoutStale_ || layoutScale_ != scale) layOut();
    rasterStale_ = false;
    rasterScale_ = scale;
    raster_.reset();
    TTF_Font* font = fontAt(*fontPath_, def_.size, scale);
    if (!font || lines_.empty()) return;
    ++rasterCount_;
    ++rastersMade_;
    raster_ = rasterizeLines(font, lines_, def_.align);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (rasterStale_ || Screen::instance().pixelsPerUnit() != rasterScale_) rasterize();
    if (!raster_) return;
    TextureDraw d;
    d.texture = raster_.get();
    d.source = Rect(0.f, 0.f, static_cast<float>(raster_->pixelWidth()),
                    static_cast<float>(raster_->pixelHeight()));
    d.size = getContentSize();
    if (def_.shadow) {
        const Vec2 offset = def_.shadowOffset * Screen::instance().contentScaleFactor();
        d.transform = Affine{1.f, 0.f, 0.f, 1.f, offset.x, offset.y}.then(state.world);
        d.color = def_.shadowColor;
        d.color.a = static_cast<std::uint8_t>(def_.shadowColor.a * state.opacity / 255);
        renderer.drawTexture(d);
    }
    if (def_.outlineWidth > 0.f) {
        const float ppu = Screen::instance().pixelsPerUnit();
        const float w = ppu > 0.f ? std::max(def_.outlineWidth, 1.f / ppu) : def_.outlineWidth;
        d.color = def_.outlineColor;
        d.color.a = static_cast<std::uint8_t>(def_.outlineColor.a * state.opacity / 255);
        for (const Vec2 offset : {Vec2(-w, 0.f), Vec2(w, 0.f), Vec2(0.f, -w), Vec2(0.f, w),
                                  Vec2(-w, -w), Vec2(w, -w), Vec2(-w, w), Vec2(w, w)}) {
            d.transform = Affine{1.f, 0.f, 0.f, 1.f, offset.x, offset.y}.then(state.world);
            renderer.drawTexture(d);
        }
    }
    d.transform = state.world;
    d.color = Color4B(state.color, state.opacity);
    renderer.drawTexture(d);
}

void Label::enableOutline(Color4B color, float width) {
    def_.outlineColor = color;
    def_.outlineWidth = width;
}

}  // namespace eng
