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
    stale_ = true;
}

void Label::setFont(std::string_view font) {
    if (font == def_.font) return;
    def_.font = font;
    fontPath_ = FontCache::instance().pathFor(font);
    stale_ = true;
}

void Label::setFontSize(float size) {
    if (size == def_.size) return;
    def_.size = size;
    stale_ = true;
}

void Label::setMaxLineWidth(float width) {
    if (width == def_.maxLineWidth) return;
    def_.maxLineWidth = width;
    stale_ = true;
}

void Label::setAlignment(TextAlign align) {
    if (align == def_.align) return;
    def_.align = align;
    stale_ = true;
}

void Label::enableShadow(Color4B color, Vec2 offset) {
    def_.shadow = true;
    def_.shadowColor = color;
    def_.shadowOffset = offset;
}

void Label::settleContentSize() const {
    // Text is laid out and drawn into its texture only when someone looks: at draw time, or when
    // its size is asked for. A run that draws nothing never pays for it.
    if (stale_) const_cast<Label*>(this)->rasterize();
}

std::size_t Label::getLineCount() const {
    settleContentSize();
    return lineCount_;
}

void Label::rasterize() {
    stale_ = false;
    const float scale = Screen::instance().pixelsPerUnit();
    rasterScale_ = scale;
    raster_.reset();
    lineCount_ = 0;
    TTF_Font* font = nullptr;
    if (!fontPath_->empty()) {
        const int pixels = std::max(1, static_cast<int>(std::lround(def_.size * scale)));
        font = FontCache::instance().get(*fontPath_, pixels);
    }
    if (font && !def_.text.empty()) {
        ++rasterCount_;
        ++rastersMade_;
        const auto measure = [font](std::string_view s) {
            return static_cast<float>(measureLine(font, std::string(s)));
        };
        const auto lines = wrapLines(def_.text, def_.maxLineWidth * scale, measure);
        lineCount_ = lines.size();
        raster_ = rasterizeLines(font, lines, def_.align);
    }
    if (!raster_) {
        setContentSize(Size());
        return;
    }
    setContentSize(Size(static_cast<float>(raster_->pixelWidth()) / scale,
                        static_cast<float>(raster_->pixelHeight()) / scale));
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (stale_ || Screen::instance().pixelsPerUnit() != rasterScale_) rasterize();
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
    d.transform = state.world;
    d.color = Color4B(state.color, state.opacity);
    renderer.drawTexture(d);
}

}  // namespace eng
