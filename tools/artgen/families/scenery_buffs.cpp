// SPDX-License-Identifier: MIT
// The ten buff icons of the HUD buff bar, the buff popup and the cube shop.
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/scenery/Motifs.h"
#include "tools/artgen/families/scenery/Ramps.h"

#include <cmath>

namespace scenery {
namespace {

Canvas finished(Canvas pm) {
    Painter paint(pm);
    paint.outline();
    return pm;
}

// A thin circle of arrows chasing each other: "this repeats on its own".
void drawCycle(Painter& p, Frame f, const Shades& ramp) {
    const float cx = f.px(8), cy = f.py(8), r = f.len(6.4f);
    const Mask ring = [=](float x, float y) {
        const float dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
        const float a = std::atan2(dy, dx);
        const bool gap = std::fmod(a + 6.2831853f + 0.4f, 3.1415926f) < 0.7f;
        return d < r && d > r - f.len(2.2f) && !gap;
    };
    p.fill(ring, ramp, Light::sphere);
    // Arrow heads at the two gaps.
    p.fill(polygon({{cx + r + f.len(0.8f), cy - f.len(1)},
                    {cx + r - f.len(3), cy - f.len(1)},
                    {cx + r - f.len(1.1f), cy + f.len(2)}}),
           ramp, Light::flat);
    p.fill(polygon({{cx - r - f.len(0.8f), cy + f.len(1)},
                    {cx - r + f.len(3), cy + f.len(1)},
                    {cx - r + f.len(1.1f), cy - f.len(2)}}),
           ramp, Light::flat);
}

Canvas rentalTag() {
    // A price tag on a string: the buff of a rented item.
    Canvas pm(16, 16);
    Painter p(pm);
    p.fill(polygon({{2, 6}, {7, 1}, {15, 9}, {9, 15}, {2, 8}}), ramps::orange(), Light::edge);
    p.fill(ellipse(5.5f, 5.5f, 1.3f, 1.3f), ramps::solid(outlineColor()), Light::flat, false);
    p.line(7, 9, 10, 12, ramps::orange().shade[3]);
    p.line(8, 8, 11, 11, ramps::orange().shade[3]);
    return finished(pm);
}

Canvas timeBuff() {
    Canvas pm(22, 22);
    Painter p(pm);
    drawClockMotif(p, {0.5f, 0.5f, 21}, ramps::red());
    return finished(pm);
}

Canvas autoAttack() {
    Canvas pm(16, 16);
    Painter p(pm);
    // The sword swings on its own: a round arrow badge in the corner, like the cube badge
    // of the bought auto attack.
    drawSword(p, {0, 0, 15});
    drawCycle(p, {7.5f, 7.5f, 8.5f}, ramps::yellow());
    return finished(pm);
}

Canvas upsideDown() {
    // A phone turned over, with the turning arrow.
    Canvas pm(16, 16);
    Painter p(pm);
    p.fill(roundRect(4, 1.5f, 12, 15, 1.5f), ramps::dark(), Light::edge);
    p.fill(rect(5.5f, 4, 10.5f, 12), ramps::blue(), Light::edge, false);
    p.fill(rect(7, 2.5f, 9, 3.3f), ramps::solid(ramps::dark().shade[3]), Light::flat,
           false);  // speaker at the bottom now
    p.fill(polygon({{11.5f, 0.5f}, {15.5f, 3.5f}, {11.5f, 6.5f}}), ramps::yellow(), Light::flat);
    p.fill(polygon({{4.5f, 9.5f}, {0.5f, 12.5f}, {4.5f, 15.5f}}), ramps::yellow(), Light::flat);
    return finished(pm);
}

// Bought with cubes: a little cube badge in the lower right corner.
void cubeBadge(Painter& p) {
    drawCubeMotif(p, {8.5f, 8.5f, 7.5f});
}

Canvas cubeAutoAttack() {
    Canvas pm(16, 16);
    Painter p(pm);
    drawSword(p, {0, 0, 15});
    cubeBadge(p);
    return finished(pm);
}

Canvas cubeGoldBox() {
    Canvas pm(16, 16);
    Painter p(pm);
    // A small chest with speed lines: gold boxes run faster.
    p.fill(rect(3, 6, 13, 12), ramps::wood(), Light::edge);
    p.fill(roundRect(3, 2.5f, 13, 6.5f, 1.5f), ramps::wood(), Light::edge);
    p.fill(rect(3, 5.5f, 13, 7), ramps::gold(), Light::edge);
    p.fill(rect(7, 5, 9, 8.5f), ramps::gold(), Light::edge);
    p.line(0, 4, 1, 4, ramps::yellow().shade[2]);
    p.line(0, 7, 1, 7, ramps::yellow().shade[2]);
    p.line(0, 10, 1, 10, ramps::yellow().shade[2]);
    cubeBadge(p);
    return finished(pm);
}

Canvas snow() {
    Canvas pm(16, 16);
    Painter p(pm);
    drawSnowflake(p, {0, 0, 16});
    return finished(pm);
}

Canvas rebirth() {
    // A golden egg with a crack: the hero is born again, stronger.
    Canvas pm(16, 16);
    Painter p(pm);
    p.fill(ellipse(8, 8.8f, 5.6f, 6.6f), ramps::gold(), Light::sphere);
    const int crack[][2] = {{3, 8}, {5, 10}, {7, 8}, {9, 10}, {11, 8}, {13, 9}};
    for (int k = 0; k + 1 < 6; ++k)
        p.line(crack[k][0], crack[k][1], crack[k + 1][0], crack[k + 1][1], ramps::gold().shade[0]);
    drawSparkle(p, 13, 2);
    drawSparkle(p, 2, 3);
    return finished(pm);
}

Canvas presentDamage() {
    Canvas pm(16, 16);
    Painter p(pm);
    drawGift(p, {0, 2, 14}, ramps::red(), ramps::gold());
    drawBurst(p, {7, 7, 9}, ramps::orange());
    return finished(pm);
}

Canvas presentCoin() {
    Canvas pm(16, 16);
    Painter p(pm);
    drawGift(p, {0, 2, 14}, ramps::green(), ramps::red());
    drawCoinMotif(p, {7, 7, 9});
    return finished(pm);
}

Canvas buffIcon(const std::string& name) {
    if (name == "buff_time") return timeBuff();
    if (name == "buff_autoattack") return autoAttack();
    if (name == "buff_upsidedown") return upsideDown();
    if (name == "buff_cube_autoattack") return cubeAutoAttack();
    if (name == "buff_cube_goldbox") return cubeGoldBox();
    if (name == "buff_snow") return snow();
    if (name == "buff_rebirth") return rebirth();
    if (name == "buff_present_damage") return presentDamage();
    if (name == "buff_present_coin") return presentCoin();
    return rentalTag();
}

const std::vector<std::string>& buffIconNames() {
    static const std::vector<std::string> names = {"buff_1",
                                                   "buff_time",
                                                   "buff_autoattack",
                                                   "buff_upsidedown",
                                                   "buff_cube_autoattack",
                                                   "buff_cube_goldbox",
                                                   "buff_snow",
                                                   "buff_rebirth",
                                                   "buff_present_damage",
                                                   "buff_present_coin"};
    return names;
}

}  // namespace
}  // namespace scenery

ARTGEN_FAMILY(scenery_buffs) {
    scenery::ramps::usePalette(art.pal);
    for (const std::string& name : scenery::buffIconNames())
        art.emit("Buff", name, scenery::buffIcon(name), name == "buff_time" ? 10.0f : 14.0f);
}
