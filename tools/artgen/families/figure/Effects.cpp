// SPDX-License-Identifier: MIT
#include "tools/artgen/families/figure/Effects.h"

#include "tools/artgen/Rng.h"

namespace art {

void drawSpeedLines(Canvas& c, const Palette& pal, float behind, float top, float bottom,
                    int seed) {
    Rng rng(static_cast<std::uint64_t>(seed) * 7919u + 3u);
    for (float y = top; y < bottom; y += rng.real(3.0f, 5.0f)) {
        const float length = rng.real(5.0f, 12.0f);
        // Each line stops 0 to 4 pixels short of `behind`, which leaves a ragged edge.
        const float end = behind - rng.real(0.0f, 4.0f);
        const Rgba colour = rng.chance(0.5f) ? pal["white"] : pal["sky"];
        c.line({end - length, y}, {end, y}, colour);
    }
}

void drawDust(Canvas& c, const Palette& pal, Pt ground, int seed) {
    Rng rng(static_cast<std::uint64_t>(seed) * 104729u + 11u);
    // A separate canvas lets one outline run round the whole cluster of puffs.
    Canvas puffs(c.width(), c.height());
    for (int i = 0; i < 4; ++i) {
        const float r = rng.real(1.5f, 3.0f);
        const Pt at{ground.x + rng.real(-7.0f, 5.0f), ground.y - r + rng.real(-1.0f, 0.5f)};
        puffs.fillEllipse(at, r, r * 0.85f, pal["beige"]);
        puffs.fillEllipse({at.x - 0.5f, at.y - 0.5f}, r * 0.6f, r * 0.5f, pal["cream"]);
    }
    puffs.outline(pal["tan"]);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (puffs.opaque(x, y) && !c.opaque(x, y)) c.set(x, y, puffs.at(x, y));
}

void drawSpark(Canvas& c, const Palette& pal, Pt at, int size) {
    const auto s = static_cast<float>(size);
    c.line({at.x - s, at.y}, {at.x + s, at.y}, pal["white"]);
    c.line({at.x, at.y - s}, {at.x, at.y + s}, pal["white"]);
    c.line({at.x - s * 0.5f, at.y - s * 0.5f}, {at.x + s * 0.5f, at.y + s * 0.5f}, pal["lemon"]);
    c.line({at.x - s * 0.5f, at.y + s * 0.5f}, {at.x + s * 0.5f, at.y - s * 0.5f}, pal["lemon"]);
    // The lemon diagonals cross the centre, so it is made white again.
    c.set(static_cast<int>(at.x), static_cast<int>(at.y), pal["white"]);
}

void drawShock(Canvas& c, const Palette& pal, Pt ground) {
    const Pt rays[] = {{-7, -6}, {-3, -9}, {2, -10}, {6, -7}, {9, -3}};
    for (const Pt& r : rays)
        c.line({ground.x + r.x * 0.35f, ground.y + r.y * 0.35f}, {ground.x + r.x, ground.y + r.y},
               pal["lemon"]);
    drawSpark(c, pal, {ground.x, ground.y - 1}, 3);
    // Dust goes last, so the rays and spark stay in front.
    drawDust(c, pal, {ground.x + 1, ground.y}, 5);
}

}  // namespace art
