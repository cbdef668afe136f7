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
    // An exclamation mark in the middle of the blast.
    p.fill(rect(7, 4.5f, 9, 9), ramps::solid(outlineColor()), Light::flat, false);
    p.fill(rect(7, 10, 9, 11.5f), ramps::solid(outlineColor()), Light::flat, false);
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
    // A sword point up over a puff of cloud, with chevrons rising beside it.
    drawCloudMotif(p, {1, 7, 14}, ramps::white());
    drawSwordUp(p, {2, 0, 12});
    for (int k = 0; k < 2; ++k) {
        const int y = 3 + k * 4;
        p.line(11, y + 2, 13, y, ramps::colour("lemon"));
        p.line(13, y, 15, y + 2, ramps::colour("lemon"));
    }
}

void rebirth(Painter& p) {
    // Two green arrows chasing round a golden star: start over, stronger.
    const float cx = 8, cy = 8;
    const Mask ring = [=](float x, float y) {
        const float dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
        const float a = std::atan2(dy, dx);
        const bool gap = std::fmod(a + 6.2831853f + 0.2f, 3.1415926f) < 0.75f;
        return d < 7.4f && d > 5.0f && !gap;
    };
    p.fill(ring, ramps::green(), Light::sphere);
    p.fill(polygon({{15.8f, 6.8f}, {10.8f, 6.8f}, {13.4f, 10.5f}}), ramps::green(), Light::flat);
    p.fill(polygon({{0.2f, 9.2f}, {5.2f, 9.2f}, {2.6f, 5.5f}}), ramps::green(), Light::flat);
    p.fill(star(8, 8.4f, 4.0f, 1.8f), ramps::gold(), Light::sphere);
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
