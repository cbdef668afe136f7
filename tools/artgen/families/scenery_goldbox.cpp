// SPDX-License-Identifier: MIT
// The 31 gold boxes, richer down the list, and the gold box menu button's own chest.
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/scenery/Motifs.h"
#include "tools/artgen/families/scenery/Ramps.h"

namespace scenery {
namespace {

struct ChestLook {
    Shades body, trim;
    Shades gem;
    bool studs, gemLock, open;
    int sparkles;
};

Shades darkWood() {
    return ramps::make("black", "cocoa", "brown", "tan");
}
Shades crystal() {
    return ramps::make("navy", "blue", "sky", "white");
}
Shades emerald() {
    return ramps::make("forest", "teal", "leaf", "lime");
}

// The boxes get richer down the list: wood, banded wood, iron, steel, gold, crystal,
// emerald, magenta and finally a starry cosmic chest; within a material the later boxes gain
// studs, a jewelled lock and an open lid heaped with coins.
ChestLook lookFor(int number) {
    const Shades bodies[8] = {ramps::wood(), darkWood(), ramps::steel(),   ramps::gold(),
                              crystal(),     emerald(),  ramps::magenta(), ramps::purple()};
    const Shades trims[8] = {ramps::dark(),  ramps::gold(), ramps::gold(), ramps::orange(),
                             ramps::white(), ramps::gold(), ramps::gold(), ramps::yellow()};
    const Shades gems[8] = {ramps::red(),     ramps::blue(), ramps::red(),  ramps::blue(),
                            ramps::magenta(), ramps::red(),  ramps::blue(), ramps::magenta()};
    const int tier = (number - 1) / 4, step = (number - 1) % 4;
    ChestLook look{bodies[tier],
                   trims[tier],
                   gems[tier],
                   step >= 1,
                   step >= 2,
                   step >= 3,
                   tier >= 4 ? 1 + (tier - 4) / 2 : 0};
    return look;
}

Canvas chest(const ChestLook& look) {
    Canvas pm(16, 16);
    Painter p(pm);
    // An open chest shows the inside of its lid, tipped back, and a heap of coins over the rim.
    const float bandTop = look.open ? 7.0f : 2.5f;
    if (look.open) {
        p.fill(rect(2, 0.5f, 14, 4), ramps::solid(look.body.shade[0]), Light::flat);
        p.fill(rect(2, 0.5f, 14, 1.5f), look.trim, Light::flat);
        Mask heap = ellipse(8, 6.5f, 6, 2.6f);
        for (float x : {4.5f, 8.0f, 11.5f}) heap = unite(heap, ellipse(x, 5.2f, 2.2f, 1.8f));
        p.fill(heap, ramps::gold(), Light::sphere);
        for (int x : {4, 8, 11}) p.dot(x, 4, ramps::colour("cream"));
    } else {
        p.fill(roundRect(1.5f, 2.5f, 14.5f, 8, 2.5f), look.body, Light::cylinderX);
    }
    p.fill(rect(1.5f, 7, 14.5f, 15), look.body, Light::edge);
    p.fill(rect(1.5f, 7, 14.5f, 8.5f), look.trim, Light::edge);
    p.fill(rect(3, bandTop, 5, 15), look.trim, Light::cylinderY);
    p.fill(rect(11, bandTop, 13, 15), look.trim, Light::cylinderY);
    if (look.studs)
        for (int y : {10, 13}) {
            p.dot(3, y, look.trim.shade[3]);
            p.dot(12, y, look.trim.shade[3]);
        }
    p.fill(rect(6.5f, 7.5f, 9.5f, 12), look.trim, Light::edge);
    if (look.gemLock)
        p.fill(ellipse(8, 9.5f, 1.3f, 1.3f), look.gem, Light::sphere, false);
    else
        p.dot(8, 10, outlineColor());
    p.outline();
    const int spots[3][2] = {{1, 1}, {15, 3}, {14, 14}};
    for (int k = 0; k < look.sparkles && k < 3; ++k) drawSparkle(p, spots[k][0], spots[k][1]);
    return pm;
}

std::vector<std::string> goldBoxNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 31; ++n) names.push_back("quest_" + std::to_string(n));
    names.push_back("quest_145");
    return names;
}

Canvas goldBox(const std::string& name) {
    const int number = std::stoi(name.substr(name.find('_') + 1));
    if (number == 145) {
        // The menu's own gold box: the golden chest, open, with a ruby and a glint.
        ChestLook look = lookFor(16);
        look.gem = ramps::red();
        look.trim = ramps::orange();
        look.sparkles = 2;
        return chest(look);
    }
    return chest(lookFor(number));
}

}  // namespace
}  // namespace scenery

ARTGEN_FAMILY(scenery_goldbox) {
    scenery::ramps::usePalette(art.pal);
    for (const std::string& name : scenery::goldBoxNames())
        art.emit("Goldbox", name, scenery::goldBox(name), name == "quest_145" ? 15.0f : 18.0f);
}
