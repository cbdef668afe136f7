// SPDX-License-Identifier: MIT
// Pictures of the hero upgrade rows; the cube shop's coin bag reuses the lucky coin.
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/scenery/Motifs.h"
#include "tools/artgen/families/scenery/Ramps.h"

#include <cmath>

namespace scenery {
namespace {

void basicDamage(Painter& p) {
    drawSwordUp(p, {0, 0, 16});
}

void critChance(Painter& p) {
    // A four-leaf clover in front of a gold coin: luck, and the coins it brings.
    drawCoinMotif(p, {5, 5, 11});
    const Shades leaf = ramps::green();
    p.fill(capsule(6, 7, 2.5f, 14, 0.7f), leaf, Light::flat);
    const float centres[4][2] = {{4, 4}, {8, 4}, {4, 8}, {8, 8}};
    for (const auto& c : centres) p.fill(ellipse(c[0], c[1], 2.4f, 2.4f), leaf, Light::sphere);
    p.dot(6, 6, ramps::colour("forest"));
}

void critDamage(Painter& p) {
    drawBurst(p, {0, 0, 16}, ramps::red());
}

void dashDamage(Painter& p) {
    // A sword thrust to the right with speed lines behind it.
    p.fill(polygon({{5, 6.5f}, {13, 6.5f}, {15.5f, 8}, {13, 9.5f}, {5, 9.5f}}), ramps::steel(),
           Light::cylinderX);
    p.fill(rect(3.5f, 4, 5.5f, 12), ramps::gold(), Light::edge);
    p.fill(rect(1, 7, 3.5f, 9), ramps::wood(), Light::cylinderX);
    for (int y : {3, 13}) p.line(1, y, 6, y, ramps::blue().shade[2]);
    p.line(7, 2, 10, 2, ramps::blue().shade[3]);
    p.line(8, 14, 11, 14, ramps::blue().shade[3]);
}

void airDamage(Painter& p) {
    // A sword point up beside a rising arrow: hits on a food thrown into the air.
    drawArrowMotif(p, {0, 0, 16}, 4.5f, 9, -1, ramps::green());
    drawSwordUp(p, {4, 0, 15});
}

void rebirth(Painter& p) {
    // A round arrow coming back to its start around a golden star: start over, stronger.
    const float cx = 8, cy = 8.5f;
    const Mask ring = [=](float x, float y) {
        const float dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
        const bool gap = dx > 0 && dy < 0 && dy > -dx * 1.4f;  // open at the upper right
        return d < 7.2f && d > 4.9f && !gap;
    };
    p.fill(ring, ramps::leaf(), Light::sphere);
    p.fill(polygon({{10.5f, 0.6f}, {15.6f, 4.2f}, {10.2f, 6.6f}}), ramps::leaf(), Light::edge);
    p.fill(star(cx, cy, 3.8f, 1.7f), ramps::gold(), Light::edge);
}

const std::vector<std::string>& skillNames() {
    static const std::vector<std::string> names = {"skill_092",     "skill_167",     "skill_062",
                                                   "skill_alt_090", "skill_alt_068", "skill_168"};
    return names;
}

Canvas skillIcon(const std::string& name) {
    Canvas pm(16, 16);
    Painter p(pm);
    if (name == "skill_167")
        critChance(p);
    else if (name == "skill_062")
        critDamage(p);
    else if (name == "skill_alt_090")
        dashDamage(p);
    else if (name == "skill_alt_068")
        airDamage(p);
    else if (name == "skill_168")
        rebirth(p);
    else
        basicDamage(p);
    p.outline();
    return pm;
}

}  // namespace
}  // namespace scenery

ARTGEN_FAMILY(scenery_skills) {
    scenery::ramps::usePalette(art.pal);
    for (const std::string& name : scenery::skillNames())
        art.emit("Skills", name, scenery::skillIcon(name), 20.0f);
}
