// SPDX-License-Identifier: MIT
// Things in the sky: the three clouds, the moon of the space days and the five balloons.
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/scenery/Ramps.h"

#include <cmath>

namespace scenery {
namespace {

// Sky things keep a dark blue ink: the purple-black of the sprites is too heavy up there.
Rgba skyInk() {
    return ramps::colour("slate");
}

const Shades& cloudRamp() {
    static const Shades r = ramps::make("steel", "sky", "white", "white");
    return r;
}

Canvas cloud(int variant) {
    struct Puff {
        float x, y, r;
    };
    // Puffs on a flat base line, largest in the middle.
    static const std::vector<Puff> shapes[3] = {
        {{14, 20, 9}, {27, 14, 12}, {42, 18, 10}, {54, 22, 7}},
        {{14, 24, 9}, {28, 16, 13}, {45, 12, 14}, {62, 19, 11}, {76, 25, 7}},
        {{13, 28, 9}, {27, 20, 12}, {44, 13, 15}, {63, 14, 13}, {80, 21, 11}, {95, 28, 8}},
    };
    static const int widths[3] = {68, 90, 110}, heights[3] = {32, 38, 44};
    const int v = variant % 3;
    Canvas pm(widths[v], heights[v]);
    Painter paint(pm);
    paint.setInk(skyInk());
    const float base = heights[v] - 3.0f;
    for (const Puff& p : shapes[v])
        paint.fill(intersect(ellipse(p.x, p.y, p.r, p.r), rect(0, 0, widths[v], base)), cloudRamp(),
                   Light::sphere, false);
    // A flat shaded belly keeps the clouds sitting on one level.
    for (int y = static_cast<int>(base) - 3; y < base; ++y)
        for (int x = 0; x < widths[v]; ++x)
            if (pm.opaque(x, y))
                paint.dot(x, y, cloudRamp().shade[y == static_cast<int>(base) - 3 ? 1 : 0]);
    paint.outline();
    return pm;
}

Canvas moon() {
    const int n = 112;
    Canvas pm(n, n);
    Painter paint(pm);
    paint.setDither(0.1f);
    const Shades face = ramps::make("slate", "steel", "grey", "cream");
    paint.fill(ellipse(n * 0.5f, n * 0.5f, n * 0.5f - 2, n * 0.5f - 2), face, Light::sphere, false);
    // Craters: a dark rim on the lit side and a bright one on the far side, as hollows look.
    struct Crater {
        float x, y, r;
    };
    const Crater craters[] = {{38, 40, 9}, {70, 30, 6}, {62, 62, 12}, {34, 74, 7},
                              {82, 58, 5}, {50, 88, 5}, {80, 84, 7},  {24, 52, 4}};
    for (const Crater& c : craters)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d > c.r || !pm.opaque(x, y)) continue;
                const Rgba base = pm.at(x, y);
                int shade = 0;
                for (int k = 0; k < 4; ++k)
                    if (face.shade[k] == base) shade = k;
                if (d > c.r - 1.5f)
                    shade = (dx + dy < 0) ? 0 : 3;  // rim: shadow on the lit side
                else
                    shade = std::max(0, shade - 1);  // floor, a step darker
                paint.dot(x, y, face.shade[shade]);
            }
    paint.outline();
    return pm.enlarged(2);
}

Canvas balloon(int variant) {
    // Drawn small and enlarged with fat pixels: the game shows them at a scale below one.
    const int w = 30, h = 44;
    Canvas pm(w, h);
    Painter paint(pm);
    const Shades colours[5] = {ramps::red(), ramps::blue(), ramps::yellow(), ramps::green(),
                               ramps::magenta()};
    const Shades& skin = colours[variant % 5];
    const float cx = 15, cy = 14;
    Mask body;
    switch (variant % 5) {
        case 3:  // long oval
            body = ellipse(cx, cy + 1, 9.5f, 13.5f);
            break;
        case 4:  // heart
            body = unite(unite(ellipse(cx - 5, cy - 3, 7, 7), ellipse(cx + 5, cy - 3, 7, 7)),
                         polygon({{cx - 11.8f, cy - 1}, {cx + 11.8f, cy - 1}, {cx, cy + 15}}));
            break;
        default:
            body = ellipse(cx, cy, 12.5f, 13.5f);
            break;
    }
    paint.fill(body, skin, Light::sphere, false);
    if (variant % 5 == 1)  // white stripes
        paint.fill(intersect(body,
                             [&](float x, float) {
                                 return std::abs(x - cx) > 3.5f && std::abs(x - cx) < 6.5f;
                             }),
                   ramps::white(), Light::sphere, false);
    if (variant % 5 == 2) {  // a smile
        paint.fill(ellipse(cx - 4, cy - 2, 1.2f, 1.8f), ramps::dark(), Light::flat, false);
        paint.fill(ellipse(cx + 4, cy - 2, 1.2f, 1.8f), ramps::dark(), Light::flat, false);
        paint.fill(subtract(ellipse(cx, cy + 3, 6, 4.5f), ellipse(cx, cy + 1.2f, 6.5f, 4.5f)),
                   ramps::dark(), Light::flat, false);
    }
    // Glint and knot.
    paint.fill(ellipse(cx - 5, cy - 7, 1.6f, 2.6f), ramps::solid(white), Light::flat, false);
    const float knotY = variant % 5 == 4 ? cy + 15 : (variant % 5 == 3 ? cy + 14.5f : cy + 13.5f);
    paint.fill(polygon({{cx - 2.5f, knotY + 2.5f}, {cx + 2.5f, knotY + 2.5f}, {cx, knotY - 1.0f}}),
               skin, Light::flat, false);
    paint.outline();
    // The string hangs in a lazy S below the knot.
    for (int y = static_cast<int>(knotY + 2); y < h; ++y) {
        const int x = static_cast<int>(cx + 1.6f * std::sin((y - knotY) * 0.35f));
        paint.dot(x, y, outlineColor());
    }
    return pm.enlarged(20);
}

}  // namespace
}  // namespace scenery

ARTGEN_FAMILY(scenery_sky) {
    scenery::ramps::usePalette(art.pal);
    for (int i = 0; i < 3; ++i)
        art.emit("Background", "cloud-" + std::to_string(i), scenery::cloud(i), 7.6f);
    art.emit("Background", "moon", scenery::moon(), 4.5f);
    for (int i = 1; i <= 5; ++i)
        art.emit("Background", "balloon" + std::to_string(i), scenery::balloon(i - 1), 0.4f);
}
