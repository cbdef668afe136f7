// SPDX-License-Identifier: MIT
#include "TextLegibility.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>

#include "core/TextOutline.h"
#include "engine/render/FontCache.h"
#include "engine/render/Screen.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"

namespace legibility {
namespace {

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// The box in frame pixels (y down) that holds a world-space box.
PixelRect toPixels(eng::Rect world) {
    const eng::Affine toPixels = eng::Screen::instance().designToPixels();
    const eng::Rect box =
        eng::Affine{1.f, 0.f, 0.f, 1.f, world.origin.x, world.origin.y}.then(toPixels).boundsOf(
            world.size);
    return {static_cast<int>(std::floor(box.origin.x)), static_cast<int>(std::floor(box.origin.y)),
            static_cast<int>(std::ceil(box.origin.x + box.size.width)),
            static_cast<int>(std::ceil(box.origin.y + box.size.height))};
}

bool holds(const PixelRect& box, int x, int y) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

eng::Color3B pixelAt(SDL_Surface* frame, int x, int y) {
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
    std::copy_n(row + x * frame->format->BytesPerPixel, frame->format->BytesPerPixel,
                reinterpret_cast<Uint8*>(&value));
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, frame->format, &r, &g, &b);
    return {r, g, b};
}

/// The colour most pixels of the box have on the frame.
std::optional<eng::Color3B> commonColour(SDL_Surface* frame, const PixelRect& box) {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, frame->h); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, frame->w); ++x) {
            const eng::Color3B c = pixelAt(frame, x, y);
            ++counts[{c.r, c.g, c.b}];
        }
    if (counts.empty()) return std::nullopt;
    const auto best =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [r, g, b] = best->first;
    return eng::Color3B{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                        static_cast<std::uint8_t>(b)};
}

float capHeight(const eng::Label& label, float worldScale) {
    const auto path = eng::FontCache::instance().pathFor(label.getFont());
    if (!path || path->empty()) return 0.f;
    const float ppu = eng::Screen::instance().pixelsPerUnit();
    TTF_Font* font = eng::FontCache::instance().get(
        *path, std::max(1, static_cast<int>(std::lround(label.getFontSize() * ppu))));
    int minY = 0, maxY = 0;
    if (!font || TTF_GlyphMetrics32(font, 'H', nullptr, nullptr, &minY, &maxY, nullptr) != 0)
        return 0.f;
    return static_cast<float>(maxY - minY) * worldScale;
}

TextReading readLabel(const eng::Label& label, SDL_Surface* frame, const PixelRect& box) {
    const eng::Affine world = label.nodeToWorldTransform();
    const float scale = std::hypot(world.c, world.d);
    // An outlined text is read against its outline, whatever lies behind that.
    const eng::Color4B ring = label.getOutlineColor();
    const eng::Color3B behind = label.hasOutline()
                                    ? eng::Color3B{ring.r, ring.g, ring.b}
                                    : commonColour(frame, box).value_or(eng::Color3B::black());
    const eng::Color3B tint = label.getDisplayedColor();
    // The ring fades with the glyphs, so an outlined text is read at full strength against it.
    const double alpha = label.hasOutline() ? 1.0 : label.getDisplayedOpacity() / 255.0;
    const auto over = [&](std::uint8_t text, std::uint8_t back) {
        return static_cast<std::uint8_t>(std::lround(alpha * text + (1.0 - alpha) * back));
    };
    const eng::Color3B glyphs{over(tint.r, behind.r), over(tint.g, behind.g),
                              over(tint.b, behind.b)};
    return {label.getString(), label.getFont(), label.getFontSize(), capHeight(label, scale),
            contrastRatio(glyphs, behind)};
}

void collect(const eng::Node& node, SDL_Surface* frame, const std::vector<PixelRect>& clips,
             std::vector<TextReading>& out) {
    if (!node.isVisible()) return;
    std::vector<PixelRect> inner = clips;
    if (dynamic_cast<const eng::ScrollView*>(&node))
        inner.push_back(toPixels(node.nodeToWorldTransform().boundsOf(node.getContentSize())));
    if (const auto* label = dynamic_cast<const eng::Label*>(&node);
        label && !label->getString().empty() && label->getDisplayedOpacity() > 0) {
        const PixelRect box =
            toPixels(label->nodeToWorldTransform().boundsOf(label->getContentSize()));
        const int midX = (box.left + box.right) / 2, midY = (box.top + box.bottom) / 2;
        const eng::Rect area = eng::Screen::instance().playAreaPixels();
        const PixelRect play{static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                             static_cast<int>(area.origin.x + area.size.width),
                             static_cast<int>(area.origin.y + area.size.height)};
        const bool shown = holds(play, midX, midY) &&
                           std::all_of(inner.begin(), inner.end(), [&](const PixelRect& clip) {
                               return holds(clip, midX, midY);
                           });
        if (shown) out.push_back(readLabel(*label, frame, box));
    }
    for (const auto& child : node.getChildren()) collect(*child, frame, inner, out);
}

}  // namespace

std::vector<TextReading> readTexts(const eng::Node& root, SDL_Surface* frame) {
    std::vector<TextReading> out;
    if (frame) collect(root, frame, {}, out);
    return out;
}

std::string describe(const std::vector<TextReading>& readings) {
    std::string text;
    for (const TextReading& r : readings) {
        char line[96];
        std::snprintf(line, sizeof line, "%5.1f px %5.2f:1  %s %.0f  ", r.capPixels, r.contrast,
                      r.font.c_str(), r.size);
        text += line + r.text + "\n";
    }
    return text;
}

}  // namespace legibility
