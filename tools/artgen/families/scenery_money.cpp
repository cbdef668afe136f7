// SPDX-License-Identifier: MIT
// The two currencies, the menu cover and the flavour-text arrow.
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/scenery/Motifs.h"
#include "tools/artgen/families/scenery/Ramps.h"

#include <cmath>

namespace scenery {
namespace {

// 15 pixels: at the HUD's scale 12 the coin stays inside the 45 units before the coin count.
constexpr int kCoinSize = 15;

Canvas coin() {
    constexpr float c = kCoinSize * 0.5f;
    constexpr float r = kCoinSize * 0.457f;  // the rim, leaving room for the outline
    Canvas pm(kCoinSize, kCoinSize);
    Painter paint(pm);
    const Shades gold = ramps::gold();
    paint.fill(ellipse(c, c, r, r), gold, Light::sphere, false);
    // The face is sunk into the rim: its shadow falls on the upper left.
    for (int y = 0; y < kCoinSize; ++y)
        for (int x = 0; x < kCoinSize; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c, d = std::sqrt(dx * dx + dy * dy);
            if (d < r * 0.69f)
                paint.dot(x, y, gold.shade[2]);
            else if (d < r * 0.79f)
                paint.dot(x, y, dx + dy < 0 ? gold.shade[1] : gold.shade[3]);
        }
    const auto face = star(c, c + 0.4f, r * 0.48f, r * 0.21f);
    paint.fill(face, {{gold.shade[3], gold.shade[3], gold.shade[3], gold.shade[3]}}, Light::flat,
               false);
    // Emboss: the star's lower right edge casts a thin shadow.
    Canvas copy = pm;
    for (int y = 1; y < kCoinSize; ++y)
        for (int x = 1; x < kCoinSize; ++x)
            if (copy.at(x, y) == gold.shade[2] && copy.at(x - 1, y - 1) == gold.shade[3] &&
                face(x - 0.5f, y - 0.5f))
                paint.dot(x, y, gold.shade[1]);
    paint.dot(4, 3, ramps::colour("white"));
    paint.outline();
    return pm;
}

Canvas cube() {
    // An isometric gem cube: light top, lit left face, shaded right face.
    Canvas pm(20, 20);
    Painter paint(pm);
    const Shades m = ramps::magenta();
    const Pt top{10, 1}, left{1.5f, 5.5f}, right{18.5f, 5.5f}, mid{10, 10}, bottomL{1.5f, 14.5f},
        bottomR{18.5f, 14.5f}, bottom{10, 19};
    paint.fill(polygon({top, right, mid, left}), ramps::solid(m.shade[3]), Light::flat, false);
    paint.fill(polygon({left, mid, bottom, bottomL}), ramps::solid(m.shade[2]), Light::flat, false);
    paint.fill(polygon({mid, right, bottomR, bottom}), ramps::solid(m.shade[1]), Light::flat,
               false);
    // Crisp edges and a sparkle on the top corner.
    paint.line(2, 6, 9, 10, m.shade[3]);
    paint.line(10, 11, 10, 18, m.shade[0]);
    paint.line(11, 10, 17, 7, m.shade[2]);
    paint.dot(6, 4, ramps::colour("white"));
    paint.dot(7, 4, ramps::colour("white"));
    paint.dot(4, 8, m.shade[3]);
    paint.dot(4, 9, m.shade[3]);
    paint.outline();
    return pm;
}

Canvas cover() {
    // Tinted almost black by the menus, with the shape of a tall screen; a soft dithered
    // vignette darkens the edges a touch more.
    const int w = 128, h = 148;
    Canvas pm(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - w * 0.5f) / (w * 0.5f),
                        dy = (y + 0.5f - h * 0.5f) / (h * 0.5f);
            const float v = (dx * dx + dy * dy) * 0.5f;
            pm.set(x, y, ramps::colour(v > 0.25f + 0.5f * bayer(x, y) ? "grey" : "white"));
        }
    return pm;
}

Canvas arrow() {
    // Points right; the flavour texts turn it to point up and tint it red, so it is drawn in greys.
    Canvas pm(12, 11);
    Painter paint(pm);
    const Shades grey = ramps::make("slate", "grey", "white", "white");
    paint.fill(unite(rect(1, 3.5f, 6.5f, 7.5f), polygon({{6, 0.5f}, {11.5f, 5.5f}, {6, 10.5f}})),
               grey, Light::edge, false);
    paint.outline();
    return pm;
}

}  // namespace
}  // namespace scenery

ARTGEN_FAMILY(scenery_money) {
    scenery::ramps::usePalette(art.pal);
    art.emit("Etc", "coin", scenery::coin(), 7.0f);
    art.emit("Etc", "cube", scenery::cube(), 8.0f);
    // The cover is stretched over the whole screen: 1000 units from 128 pixels.
    art.emit("Etc", "bgcover", scenery::cover(), 1000.0f / 128.0f * art::kCsf);
    art.emit("Etc", "arrow", scenery::arrow(), 28.0f);
}
