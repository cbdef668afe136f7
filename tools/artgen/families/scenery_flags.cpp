// SPDX-License-Identifier: MIT
// The flags of the language buttons.
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/scenery/Motifs.h"
#include "tools/artgen/families/scenery/Ramps.h"

#include <cmath>

namespace scenery {
namespace {

constexpr int flagW = 20, flagH = 14;

// A flag's cloth is shaded a step darker along its bottom and right edges: the light
// comes from the top left.
Rgba lit(Rgba c, int x, int y) {
    if (y != flagH - 2 && x != flagW - 2) return c;
    if (c == ramps::colour("white")) return ramps::colour("grey");
    if (c == ramps::colour("red")) return ramps::colour("wine");
    if (c == ramps::colour("navy")) return ramps::colour("ink");
    return c;
}

Canvas cloth(const std::function<Rgba(int x, int y)>& colour) {
    Canvas pm(flagW, flagH);
    for (int y = 1; y < flagH - 1; ++y)
        for (int x = 1; x < flagW - 1; ++x) pm.set(x, y, lit(colour(x - 1, y - 1), x, y));
    Painter paint(pm);
    paint.outline();
    // The outline sits on the image border, so draw it there explicitly.
    for (int x = 0; x < flagW; ++x)
        pm.set(x, 0, outlineColor()), pm.set(x, flagH - 1, outlineColor());
    for (int y = 0; y < flagH; ++y)
        pm.set(0, y, outlineColor()), pm.set(flagW - 1, y, outlineColor());
    return pm;
}

Rgba red() {
    return ramps::colour("red");
}
Rgba blue() {
    return ramps::colour("navy");
}
Rgba paper() {
    return ramps::colour("white");
}

Canvas us() {
    // 18 x 12 of cloth: stripes two rows high, a canton with a sprinkle of stars.
    return cloth([](int x, int y) {
        if (x < 8 && y < 6)
            return ((x + y) % 2 == 1 && x > 0 && y > 0 && x < 7 && y < 5) ? paper() : blue();
        return (y / 2) % 2 == 0 ? red() : paper();
    });
}

Canvas gb() {
    return cloth([](int x, int y) {
        const float fx = x + 0.5f, fy = y + 0.5f;
        const float w = 18, h = 12;
        if (std::abs(fx - w / 2) < 1.1f || std::abs(fy - h / 2) < 1.1f) return red();
        if (std::abs(fx - w / 2) < 2.1f || std::abs(fy - h / 2) < 2.1f) return paper();
        const float d1 = std::abs(fy - fx * h / w), d2 = std::abs(fy - (h - fx * h / w));
        if (d1 < 0.5f || d2 < 0.5f) return red();
        if (d1 < 1.3f || d2 < 1.3f) return paper();
        return blue();
    });
}

Canvas kr() {
    return cloth([](int x, int y) {
        const float fx = x + 0.5f - 9, fy = y + 0.5f - 6;
        const float d = std::sqrt(fx * fx + fy * fy);
        if (d < 3.3f) {
            // The two halves of the circle swirl into each other.
            const float up = std::sqrt((fx + 1.65f) * (fx + 1.65f) + fy * fy),
                        down = std::sqrt((fx - 1.65f) * (fx - 1.65f) + fy * fy);
            const bool top = fy < 0 ? !(down < 1.65f) : up < 1.65f;
            return top ? red() : blue();
        }
        // Trigrams in the four corners, drawn as short dark bars.
        const bool corner = (x < 4 || x > 13) && (y < 4 || y > 7);
        if (corner && (x + (y < 6 ? y : 11 - y)) % 2 == 0 && x != 0 && x != 17 && y != 0 && y != 11)
            return outlineColor();
        return paper();
    });
}

Canvas jp() {
    return cloth([](int x, int y) {
        const float fx = x + 0.5f - 9, fy = y + 0.5f - 6;
        return fx * fx + fy * fy < 12.5f ? red() : paper();
    });
}

const std::vector<std::string>& flagNames() {
    static const std::vector<std::string> names = {"us", "gb", "kr", "jp"};
    return names;
}

Canvas flag(const std::string& name) {
    if (name == "gb") return gb();
    if (name == "kr") return kr();
    if (name == "jp") return jp();
    return us();
}

}  // namespace
}  // namespace scenery

ARTGEN_FAMILY(scenery_flags) {
    scenery::ramps::usePalette(art.pal);
    for (const std::string& name : scenery::flagNames())
        art.emit("Flag", name, scenery::flag(name), 12.0f);
}
