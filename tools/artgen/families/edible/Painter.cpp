// SPDX-License-Identifier: MIT
#include "tools/artgen/families/edible/Painter.h"

#include "tools/artgen/Shading.h"

namespace art {

namespace {

// ramp points into the palette and is null for a plain colour; flat is filled in both cases.
struct ColourRef {
    const Ramp* ramp = nullptr;
    int step = 0;
    Rgba flat;
};

// "brown:2" gives the ramp brown at step 2. std::stoi throws when no number follows the colon.
ColourRef parse(const Palette& pal, const std::string& colourRef) {
    const auto colon = colourRef.find(':');
    if (colon == std::string::npos) return {nullptr, 0, pal[colourRef]};
    ColourRef s;
    s.ramp = &pal.ramp(colourRef.substr(0, colon));
    s.step = std::stoi(colourRef.substr(colon + 1));
    s.flat = s.ramp->at(s.step);
    return s;
}

}  // namespace

Rgba Painter::colour(const std::string& colourRef, int by) const {
    const ColourRef s = parse(pal, colourRef);
    return s.ramp ? s.ramp->at(s.step + by) : s.flat;
}

// shadeRegion is given the base colour, so callers must have filled the layer with that same
// colour first.
void Painter::shadeLayer(Canvas& layer, const std::string& colourRef) const {
    const ColourRef s = parse(pal, colourRef);
    if (s.ramp) shadeRegion(layer, s.flat, *s.ramp, 1, 1);
    c.blit(layer, 0, 0);
}

void Painter::ball(float x, float y, float rx, float ry, const std::string& colourRef, int spread) {
    const ColourRef s = parse(pal, colourRef);
    // A plain colour has no ramp to shade along, so it becomes a flat ellipse.
    if (!s.ramp) return disc(x, y, rx, ry, colourRef);
    Canvas layer(c.width(), c.height());
    shadeBall(layer, at(x, y), len(rx), len(ry), *s.ramp, s.step, spread);
    c.blit(layer, 0, 0);
}

void Painter::halfBall(float x, float y, float rx, float ry, const std::string& colourRef,
                       float cut, bool keepAbove) {
    Canvas layer(c.width(), c.height());
    // The cut is made on a separate layer, because clearing rows on the target would erase earlier
    // drawing.
    Painter half(layer, pal, origin_, unit_);
    half.ball(x, y, rx, ry, colourRef);
    const int edge = static_cast<int>(at(0, cut).y);
    if (keepAbove)
        layer.fillRect(0, edge, c.width(), c.height(), kClear);
    else
        layer.fillRect(0, 0, c.width(), edge, kClear);
    c.blit(layer, 0, 0);
}

void Painter::disc(float x, float y, float rx, float ry, const std::string& colourRef) {
    Canvas layer(c.width(), c.height());
    layer.fillEllipse(at(x, y), len(rx), len(ry), colour(colourRef));
    shadeLayer(layer, colourRef);
}

void Painter::shape(const std::vector<Pt>& units, const std::string& colourRef) {
    std::vector<Pt> points;
    for (const Pt& u : units) points.push_back(at(u.x, u.y));
    Canvas layer(c.width(), c.height());
    layer.fillPolygon(points, colour(colourRef));
    shadeLayer(layer, colourRef);
}

void Painter::profile(const std::function<float(float)>& halfWidth, float x, float y, float rx,
                      float ry, const std::string& colourRef) {
    // The outline runs down the right side and back up the left, 33 points each way, with v going
    // from -1 to 1.
    std::vector<Pt> points;
    constexpr int kSteps = 32;
    for (int i = 0; i <= kSteps; ++i) {
        const float v = -1.0f + 2.0f * static_cast<float>(i) / kSteps;
        points.push_back(at(x + halfWidth(v) * rx, y + v * ry));
    }
    for (int i = kSteps; i >= 0; --i) {
        const float v = -1.0f + 2.0f * static_cast<float>(i) / kSteps;
        points.push_back(at(x - halfWidth(v) * rx, y + v * ry));
    }
    Canvas mask(c.width(), c.height());
    mask.fillPolygon(points, colour(colourRef));
    const ColourRef s = parse(pal, colourRef);
    Canvas layer(c.width(), c.height());
    // The lit ball is a little larger than the profile. Where it still leaves a pixel clear, or
    // when the colour is plain, the mask's flat colour is used.
    if (s.ramp) shadeBall(layer, at(x, y), len(rx) * 1.1f, len(ry) * 1.05f, *s.ramp, s.step, 1);
    for (int py = 0; py < c.height(); ++py)
        for (int px = 0; px < c.width(); ++px) {
            if (!mask.opaque(px, py)) continue;
            const Rgba lit = layer.at(px, py);
            c.set(px, py, lit.clear() ? mask.at(px, py) : lit);
        }
}

void Painter::bar(float x0, float y0, float x1, float y1, float r, const std::string& colourRef) {
    Canvas layer(c.width(), c.height());
    layer.thickLine(at(x0, y0), at(x1, y1), len(r), colour(colourRef));
    shadeLayer(layer, colourRef);
}

void Painter::dot(float x, float y, const std::string& colourRef) {
    const Pt p = at(x, y);
    c.set(static_cast<int>(p.x), static_cast<int>(p.y), colour(colourRef));
}

void Painter::line(float x0, float y0, float x1, float y1, const std::string& colourRef) {
    c.line(at(x0, y0), at(x1, y1), colour(colourRef));
}

void Painter::spot(float x, float y, float rx, float ry, const std::string& colourRef) {
    c.fillEllipse(at(x, y), len(rx), len(ry), colour(colourRef));
}

}  // namespace art
