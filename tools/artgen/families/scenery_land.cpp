// SPDX-License-Identifier: MIT
// The day scenery behind the field: far mountains, hills and the two rows of ground tiles.
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/scenery/Ramps.h"

#include <algorithm>
#include <cmath>

namespace scenery {
namespace {

// The top of the pine ridge in front of the far mountains, in image rows.
float ridgeLine(float x) {
    return 182 + 12 * std::sin(x * 0.006f) + 8 * std::sin(x * 0.017f + 1.3f);
}

struct Peak {
    float x, top, steep;  // steep: rows climbed per column
    float surface(float at) const { return top + std::abs(at - x) * steep; }
};

// Distant snowy mountains, pale with haze; lower peaks stand in front of the taller ones.
void paintMountains(Canvas& pm, Rng& dice, const std::vector<float>& knolls) {
    const int w = pm.width(), h = pm.height();
    std::vector<Peak> peaks;
    for (float x = -60; x < w + 60; x += dice.real(60, 150))
        peaks.push_back({x, dice.real(6, 125), dice.real(0.55f, 1.0f)});
    std::sort(peaks.begin(), peaks.end(),
              [](const Peak& a, const Peak& b) { return a.top < b.top; });
    const Rgba lit = ramps::colour("steel"), shade = ramps::colour("slate"),
               ink = ramps::colour("ink");
    const Rgba snowLit = ramps::colour("white"), snowShade = ramps::colour("grey");
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            // The front peak is the last (lowest) one whose slopes cover this pixel.
            const Peak* front = nullptr;
            for (const Peak& p : peaks)
                if (y + 0.5f >= p.surface(x + 0.5f)) front = &p;
            if (!front) continue;
            const Peak& p = *front;
            const bool edge = y + 0.5f - p.surface(x + 0.5f) < 1.0f ||
                              y + 0.5f - p.surface(x - 0.5f) < 0.0f ||
                              y + 0.5f - p.surface(x + 1.5f) < 0.0f;
            // The ridge from each peak runs down to the right; left of it faces the light.
            const float ridge = p.x + (y - p.top) * 0.45f + 3 * std::sin(y * 0.5f + p.x);
            const bool sunny = x + 0.5f < ridge;
            // The snow line wanders so caps look hand-drawn; only the tall peaks get snow.
            const float snowLine = p.top + 16 + 6 * std::sin(x * 0.35f) + 3 * std::sin(x * 1.3f);
            const bool snow = p.top < 70 && y < snowLine;
            Rgba c = snow ? (sunny ? snowLit : snowShade) : (sunny ? lit : shade);
            pm.set(x, y, edge ? ink : c);
        }
    // Wooded knolls rise out of the ridge where the far-off buildings stand.
    Painter knoll(pm);
    knoll.setInk(ramps::colour("ink"));
    for (float x : knolls)
        knoll.fill(ellipse(x, ridgeLine(x) + 14, 70, 56),
                   ramps::make("ink", "forest", "teal", "teal"), Light::sphere);
    // The pine ridge in front: a low rolling line crowded with little pointed trees,
    // each lit on its left half.
    const Rgba pineLit = ramps::colour("teal"), pineShade = ramps::colour("forest"),
               pineInk = ramps::colour("ink");
    // Under the tree line the forest is rows of staggered treetops: a lit left flank each.
    for (int x = 0; x < w; ++x)
        for (int y = static_cast<int>(ridgeLine(x + 0.5f)); y < h; ++y) {
            const int row = y / 7, col = (x + row * 3) % 6;
            const bool flank = col < 2 && y % 7 < 4 - col;
            pm.set(x, y, flank ? pineLit : pineShade);
        }
    Canvas trees(w, h);
    for (int tx = -4; tx < w + 4; tx += dice.integer(4, 8)) {
        const float base = ridgeLine(static_cast<float>(tx)) + dice.real(2, 8);
        const float tall = dice.real(9, 20), half = tall * 0.32f;
        for (int y = static_cast<int>(base - tall); y < base; ++y) {
            const float spread = (y - (base - tall)) / tall * half;
            for (int x = static_cast<int>(tx - spread); x <= tx + spread; ++x)
                trees.set(x, y, x < tx ? pineLit : pineShade);
        }
    }
    Painter outlineTrees(trees);
    outlineTrees.setInk(pineInk);
    outlineTrees.outline();
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (trees.opaque(x, y) && !(trees.at(x, y) == pineInk && y > ridgeLine(x + 0.5f) + 1))
                pm.set(x, y, trees.at(x, y));
}

// A little farmhouse standing with its doorstep at (x, ground).
void paintFarmhouse(Painter& p, float x, float ground) {
    p.fill(rect(x - 9, ground - 10, x + 9, ground), ramps::cream(), Light::edge);
    p.fill(polygon({{x - 11, ground - 9},
                    {x - 6, ground - 17},
                    {x + 6, ground - 17},
                    {x + 11, ground - 9}}),
           ramps::red(), Light::edge);
    p.fill(rect(x + 3, ground - 20, x + 6, ground - 14),
           ramps::make("black", "cocoa", "brown", "tan"), Light::edge);
    p.fill(rect(x - 2, ground - 6, x + 1, ground), ramps::wood(), Light::flat);
    p.fill(rect(x - 7, ground - 7, x - 4, ground - 4), ramps::blue(), Light::flat);
    p.fill(rect(x + 4, ground - 7, x + 7, ground - 4), ramps::blue(), Light::flat);
}

// Hills are wide balls sunk into the ground; draw them on a canvas deep enough to hold
// the whole ball so the shading sees its true centre, then keep the top.
Canvas paintHillsDeep(int width, int height, Rng& dice) {
    const int depth = 380;
    Canvas deep(width, height + depth);
    Painter paint(deep);
    paint.setDither(0.12f);
    const Shades back = ramps::make("ink", "forest", "leaf", "lime");
    const Shades front = ramps::make("forest", "leaf", "lime", "lime");
    // Round trees stand on the back hills, so the back row is painted with them first.
    struct Hill {
        float cx, top, rx, ry;
    };
    std::vector<Hill> backHills, frontHills;
    for (float x = -100; x < width + 200; x += dice.real(170, 300))
        backHills.push_back({x, dice.real(14, 60), dice.real(150, 260), dice.real(110, 170)});
    for (float x = -60; x < width + 200; x += dice.real(240, 380))
        frontHills.push_back({x, dice.real(62, 96), dice.real(180, 300), dice.real(120, 180)});
    for (const Hill& hill : backHills) {
        paint.fill(ellipse(hill.cx, hill.top + hill.ry, hill.rx, hill.ry), back, Light::sphere);
    }
    // Trees: a trunk and a crown of two or three leaf balls.
    const Shades crown = ramps::leaf();
    for (float x = 20; x < width; x += dice.real(60, 190)) {
        float ground = height + depth;
        for (int y = 0; y < height + depth; ++y)
            if (deep.opaque(static_cast<int>(x), y)) {
                ground = static_cast<float>(y);
                break;
            }
        const float r = dice.real(7, 12);
        paint.fill(rect(x - 1.5f, ground - r - 6, x + 1.5f, ground + 3), ramps::wood(),
                   Light::cylinderY);
        paint.fill(ellipse(x, ground - r - 6, r, r * 0.9f), crown, Light::sphere);
        if (dice.chance(0.6f))
            paint.fill(ellipse(x + r * 0.6f, ground - r * 0.8f - 4, r * 0.7f, r * 0.6f), crown,
                       Light::sphere);
    }
    for (const Hill& hill : frontHills) {
        paint.fill(ellipse(hill.cx, hill.top + hill.ry, hill.rx, hill.ry), front, Light::sphere);
    }
    // A farmhouse on one of the far hilltops.
    const int farmX = width * 5 / 8;
    for (int y = 0; y < height; ++y)
        if (deep.opaque(farmX, y)) {
            paintFarmhouse(paint, static_cast<float>(farmX), static_cast<float>(y + 3));
            break;
        }
    // Bushes on the slopes, then tufts of grass and flower patches on the near meadow.
    for (float x = 10; x < width; x += dice.real(60, 160)) {
        int ground = height + depth;
        for (int y = 0; y < height + depth; ++y)
            if (deep.opaque(static_cast<int>(x), y)) {
                ground = y;
                break;
            }
        if (ground > height - 10) continue;
        const float r = dice.real(4, 7);
        paint.fill(ellipse(x, ground + 1.0f, r * 1.5f, r), ramps::leaf(), Light::sphere);
    }
    const Rgba meadow = front.shade[2], tuft = front.shade[1];
    const auto onMeadow = [&](int x, int y) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (deep.at(x + dx, y + dy) != meadow) return false;
        return true;
    };
    for (int k = 0; k < width * 2; ++k) {
        const int x = dice.integer(0, width - 1), y = dice.integer(0, height - 1);
        if (!onMeadow(x, y)) continue;
        paint.dot(x - 1, y - 1, tuft);
        paint.dot(x, y, tuft);
        paint.dot(x + 1, y - 1, tuft);
    }
    const Rgba petals[] = {ramps::colour("white"), ramps::colour("lemon"), ramps::colour("magenta"),
                           ramps::colour("pink")};
    for (int k = 0; k < width / 6; ++k) {
        const int x = dice.integer(0, width - 1), y = dice.integer(0, height - 1);
        if (!onMeadow(x, y)) continue;
        const Rgba petal = petals[dice.integer(0, 3)];
        for (int f = 0; f < 9; ++f) {
            const int fx = x + dice.integer(-5, 5), fy = y + dice.integer(-2, 2);
            if (deep.at(fx, fy) != meadow) continue;
            paint.dot(fx, fy + 1, front.shade[0]);
            paint.dot(fx, fy, petal);
        }
    }
    paint.outline();
    return crop(deep, 0, 0, width, height);
}

// Dirt from y0 to y1, a dithered step darker in its lower part, with sparse pebbles and specks;
// every position wraps at the tile width so tiles join without a seam.
void paintDirt(Canvas& pm, int y0, int y1, Rng& dice, const Shades& dirt, int pebbles) {
    const int w = pm.width();
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < w; ++x) {
            const float depth = static_cast<float>(y - y0) / std::max(1, y1 - y0);
            const int s = depth * 0.9f + 0.3f * (bayer(x, y) - 0.5f) > 0.55f ? 1 : 2;
            pm.set(x, y, dirt.shade[s]);
        }
    for (int k = 0; k < pebbles; ++k) {
        const int px = dice.integer(0, w - 1), py = dice.integer(y0 + 4, y1 - 4);
        const int rw = dice.integer(1, 3), rh = dice.integer(1, 2);
        for (int dy = -rh; dy <= rh; ++dy)
            for (int dx = -rw; dx <= rw; ++dx) {
                if (std::abs(dx) == rw && std::abs(dy) == rh) continue;  // round the corners
                const int x = ((px + dx) % w + w) % w, y = py + dy;
                Rgba c = dirt.shade[3];
                if (dy == rh || dx == rw)
                    c = dirt.shade[0];
                else if (dy == -rh && dx < 0)
                    c = ramps::cream().shade[1];
                pm.set(x, y, c);
            }
    }
    for (int k = 0; k < (y1 - y0) * w / 160; ++k) {
        const int x = dice.integer(0, w - 1), y = dice.integer(y0, y1 - 2);
        pm.set(x, y, dirt.shade[0]);
    }
}

Canvas grassTile() {
    const int w = 80, h = 110;
    Canvas pm(w, h);
    Rng dice(0x62A55);
    paintDirt(pm, 10, h, dice, ramps::dirt(), 12);
    const Rgba lit = ramps::colour("lime"), shade = ramps::colour("leaf");
    // Turf: clumps of pointed blades on top, tufts hanging over the dirt below; the blades
    // lean into the light, lit on their left, and every shape wraps at the tile width.
    const double tau = 6.283185307179586;
    const int clump[8] = {1, 3, 4, 2, 0, 2, 1, 0};
    for (int x = 0; x < w; ++x) {
        const double phase = x * tau / w;
        const int blade = clump[x % 8] + (x % 16 < 8 ? 0 : 1) * (clump[x % 8] > 2 ? 1 : 0);
        const int top = 6 - blade;
        const int tuft = 2 - std::abs(x % 5 - 2);
        const int lip =
            static_cast<int>(16 + 2.0 * std::sin(phase * 3 + 0.5) + 1.0 * std::sin(phase * 8)) +
            tuft;
        const bool leftOfTip = clump[(x + 1) % 8] > clump[x % 8];
        for (int y = top; y <= lip; ++y) {
            Rgba c = lit;
            if (y < 6 && !leftOfTip) c = shade;  // the blade's side away from the light
            if (y >= lip - 1 - tuft / 2) c = shade;
            pm.set(x, y, c);
        }
        pm.set(x, lip + 1, ramps::dirt().shade[0]);
    }
    // Dew: a few bright specks in the turf.
    for (int k = 0; k < 14; ++k) {
        const int x = dice.integer(0, w - 1), y = dice.integer(7, 12);
        if (pm.at(x, y) == lit) pm.set(x, y, ramps::colour("lemon"));
    }
    // The outline only finds the sky side: the tile is solid everywhere else.
    pm.outline(outlineColor());
    return pm;
}

Canvas deepGroundTile() {
    const int w = 80, h = 110;
    Canvas pm(w, h);
    Rng dice(0xD1A7);
    const Shades deep = ramps::make("black", "black", "cocoa", "brown");
    paintDirt(pm, 0, h, dice, deep, 16);
    // A thin root wandering through.
    Painter paint(pm);
    paint.fill(capsule(8, 40, 24, 46, 0.8f), ramps::wood(), Light::cylinderX, false);
    paint.fill(capsule(24, 46, 33, 44, 0.6f), ramps::wood(), Light::cylinderX, false);
    return pm;
}

// Far-off buildings stand on the pine ridge so that each day's slice of the panorama has
// something of its own: a castle, a windmill, a lighthouse tower.

void paintCastle(Painter& p, float x, float ground) {
    const Shades wall = ramps::make("ink", "slate", "steel", "grey");
    const Shades roof = ramps::make("black", "wine", "wine", "red");
    p.fill(rect(x - 18, ground - 22, x + 18, ground + 4), wall, Light::edge);
    for (int k = 0; k < 6; ++k)  // battlements
        p.fill(rect(x - 18 + k * 6.4f, ground - 25, x - 14.5f + k * 6.4f, ground - 21), wall,
               Light::edge);
    for (float tx : {x - 20, x + 20}) {
        p.fill(rect(tx - 5, ground - 36, tx + 5, ground + 4), wall, Light::cylinderY);
        p.fill(polygon({{tx - 7, ground - 35}, {tx, ground - 50}, {tx + 7, ground - 35}}), roof,
               Light::edge);
    }
    p.fill(rect(x - 6, ground - 44, x + 6, ground - 20), wall, Light::cylinderY);
    p.fill(polygon({{x - 8, ground - 43}, {x, ground - 62}, {x + 8, ground - 43}}), roof,
           Light::edge);
    p.fill(roundRect(x - 4, ground - 10, x + 4, ground + 4, 4),
           ramps::make("black", "black", "ink", "ink"), Light::flat);
    for (float wx : {x - 20, x, x + 20})
        p.fill(rect(wx - 1, ground - 30, wx + 1, ground - 26),
               ramps::make("black", "black", "ink", "ink"), Light::flat);
    p.line(static_cast<int>(x), static_cast<int>(ground - 62), static_cast<int>(x),
           static_cast<int>(ground - 68), ramps::colour("ink"));
    p.fill(rect(x + 1, ground - 68, x + 6, ground - 65), ramps::red(), Light::flat);
}

void paintWindmill(Painter& p, float x, float ground) {
    const Shades wall = ramps::make("cocoa", "brown", "tan", "beige");
    p.fill(
        polygon(
            {{x - 7, ground + 4}, {x - 4, ground - 26}, {x + 4, ground - 26}, {x + 7, ground + 4}}),
        wall, Light::cylinderY);
    p.fill(polygon({{x - 6, ground - 25}, {x, ground - 33}, {x + 6, ground - 25}}),
           ramps::make("black", "wine", "wine", "red"), Light::edge);
    const Shades sail = ramps::make("slate", "steel", "grey", "white");
    for (int k = 0; k < 4; ++k) {
        const float a = 0.5f + k * 1.5707963f;
        const float ex = x + 17 * std::cos(a), ey = ground - 24 + 17 * std::sin(a);
        p.fill(capsule(x, ground - 24, ex, ey, 1.6f), sail, Light::flat);
    }
    p.fill(ellipse(x, ground - 24, 1.5f, 1.5f), ramps::dark(), Light::flat);
    p.fill(rect(x - 2, ground - 8, x + 2, ground + 4), ramps::make("black", "black", "ink", "ink"),
           Light::flat);
}

void paintLighthouse(Painter& p, float x, float ground) {
    const Mask tower = polygon({{x - 6, ground + 4},
                                {x - 3.5f, ground - 40},
                                {x + 3.5f, ground - 40},
                                {x + 6, ground + 4}});
    p.fill(tower, ramps::make("slate", "steel", "grey", "white"), Light::cylinderY);
    for (int k = 0; k < 3; ++k)
        p.fill(intersect(tower, rect(x - 8, ground - 34 + k * 13, x + 8, ground - 29 + k * 13)),
               ramps::make("black", "wine", "red", "pink"), Light::cylinderY, false);
    p.fill(rect(x - 3, ground - 48, x + 3, ground - 40), ramps::yellow(), Light::flat);
    p.fill(polygon({{x - 5, ground - 47}, {x, ground - 54}, {x + 5, ground - 47}}),
           ramps::make("black", "wine", "wine", "red"), Light::edge);
}

Canvas farBackground() {
    Canvas pm(1664, 240);
    Rng dice(0xFA2BAC);
    const std::vector<float> sites = {430, 980, 1420};
    paintMountains(pm, dice, sites);
    Canvas buildings(pm.width(), pm.height());
    Painter p(buildings);
    p.setInk(ramps::colour("ink"));
    paintCastle(p, sites[0], ridgeLine(sites[0]) - 40);
    paintWindmill(p, sites[1], ridgeLine(sites[1]) - 40);
    paintLighthouse(p, sites[2], ridgeLine(sites[2]) - 40);
    p.outline();
    pm.blit(buildings, 0, 0);
    return pm;
}

Canvas hills() {
    Rng dice(0x417145);
    return paintHillsDeep(2000, 150, dice);
}

}  // namespace
}  // namespace scenery

ARTGEN_FAMILY(scenery_land) {
    scenery::ramps::usePalette(art.pal);
    art.emit("Background", "scroll_bg_far", scenery::farBackground(), 7.0f);
    art.emit("Background", "hills-scroll", scenery::hills(), 7.0f);
    art.emit("Background", "tile_grass_02", scenery::grassTile(), 7.0f);
    art.emit("Background", "tile_grass_05", scenery::deepGroundTile(), 7.0f);
}
