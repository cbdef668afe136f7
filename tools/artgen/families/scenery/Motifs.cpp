// SPDX-License-Identifier: MIT
#include "tools/artgen/families/scenery/Motifs.h"

#include "tools/artgen/families/scenery/Ramps.h"

#include <cmath>

namespace scenery {

// Centre and radii are canvas pixels, so callers convert them through their Frame first. Outer and
// inner corners alternate: five points give ten corners, 36 degrees apart.
Mask star(float cx, float cy, float outer, float inner, int points) {
    std::vector<Pt> pts;
    const float step = 3.14159265f / points;
    for (int k = 0; k < 2 * points; ++k) {
        // Minus a quarter turn is straight up, since y grows downwards; the first corner is
        // therefore an outer one at the top.
        const float a = -1.5707963f + k * step;
        const float r = k % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(pts);
}

void drawSword(Painter& p, Frame f) {
    p.fill(capsule(f.px(5.5f), f.py(10.5f), f.px(14), f.py(2), f.len(1.5f)), ramps::steel(),
           Light::cylinderY);
    p.fill(capsule(f.px(2.5f), f.py(13.5f), f.px(5), f.py(11), f.len(1.1f)), ramps::wood(),
           Light::cylinderY);
    // The guard runs at right angles to the blade, and its middle (5, 11) is the grip's upper end.
    // Painted after both, it hides their joint.
    p.fill(capsule(f.px(2.5f), f.py(8.5f), f.px(7.5f), f.py(13.5f), f.len(1.1f)), ramps::gold(),
           Light::sphere);
    p.fill(ellipse(f.px(2), f.py(14), f.len(1.3f), f.len(1.3f)), ramps::gold(), Light::sphere);
}

void drawSwordUp(Painter& p, Frame f) {
    p.fill(polygon({{f.px(6.5f), f.py(11)},
                    {f.px(6.5f), f.py(3)},
                    {f.px(8), f.py(0.8f)},
                    {f.px(9.5f), f.py(3)},
                    {f.px(9.5f), f.py(11)}}),
           ramps::steel(), Light::cylinderY);
    // The guard starts half a unit above the blade's lower end, so no gap opens between them at
    // other sizes.
    p.fill(rect(f.px(3.5f), f.py(10.5f), f.px(12.5f), f.py(12.5f)), ramps::gold(), Light::edge);
    p.fill(rect(f.px(7), f.py(12.5f), f.px(9), f.py(15)), ramps::wood(), Light::cylinderY);
    p.fill(ellipse(f.px(8), f.py(15.2f), f.len(1.3f), f.len(1.0f)), ramps::gold(), Light::sphere);
}

void drawCoinMotif(Painter& p, Frame f) {
    const Shades g = ramps::gold();
    p.fill(ellipse(f.px(8), f.py(8), f.len(7.2f), f.len(7.2f)), g, Light::sphere);
    // This darker disc is mostly covered by the next one, which sits 0.4 further right and down.
    // What stays visible is a crescent at the upper left, so the coin's face looks sunken.
    p.fill(ellipse(f.px(8), f.py(8), f.len(4.3f), f.len(4.3f)), ramps::solid(g.shade[1]),
           Light::flat, false);
    p.fill(ellipse(f.px(8.4f), f.py(8.4f), f.len(3.6f), f.len(3.6f)), ramps::solid(g.shade[2]),
           Light::flat, false);
    p.fill(rect(f.px(7.2f), f.py(5.5f), f.px(8.8f), f.py(10.5f)), ramps::solid(g.shade[3]),
           Light::flat, false);
}

void drawCubeMotif(Painter& p, Frame f) {
    const Shades m = ramps::magenta();
    const Pt top{f.px(8), f.py(1)}, left{f.px(1.5f), f.py(4.5f)}, right{f.px(14.5f), f.py(4.5f)},
        mid{f.px(8), f.py(8)}, bottomL{f.px(1.5f), f.py(11.5f)}, bottomR{f.px(14.5f), f.py(11.5f)},
        bottom{f.px(8), f.py(15)};
    // The three faces share corner points and differ only in shade: top lightest, left in the
    // middle, right darkest. Seams are off because ink between the faces would eat up a small
    // badge.
    p.fill(polygon({top, right, mid, left}), ramps::solid(m.shade[3]), Light::flat, false);
    p.fill(polygon({left, mid, bottom, bottomL}), ramps::solid(m.shade[2]), Light::flat, false);
    p.fill(polygon({mid, right, bottomR, bottom}), ramps::solid(m.shade[1]), Light::flat, false);
}

void drawClockMotif(Painter& p, Frame f, const Shades& body) {
    p.fill(ellipse(f.px(3.5f), f.py(3), f.len(2.6f), f.len(2.2f)), body, Light::sphere);
    p.fill(ellipse(f.px(12.5f), f.py(3), f.len(2.6f), f.len(2.2f)), body, Light::sphere);
    p.fill(capsule(f.px(4), f.py(14.8f), f.px(3), f.py(15.6f), f.len(0.8f)), ramps::dark(),
           Light::flat);
    p.fill(capsule(f.px(12), f.py(14.8f), f.px(13), f.py(15.6f), f.len(0.8f)), ramps::dark(),
           Light::flat);
    // The body comes after bells and feet and covers their inner ends, so they seem to stick out
    // from behind it.
    p.fill(ellipse(f.px(8), f.py(9), f.len(6.8f), f.len(6.8f)), body, Light::sphere);
    p.fill(ellipse(f.px(8), f.py(9), f.len(4.8f), f.len(4.8f)), ramps::cream(), Light::sphere);
    const Rgba ink = outlineColor();
    // The hands are drawn between whole pixels, with the fractions cut off. In a frame at 0.5 with
    // size 21 the centre (8, 9) becomes pixel (11, 12), and the upright hand ends at (11, 7).
    p.line(static_cast<int>(f.px(8)), static_cast<int>(f.py(9)), static_cast<int>(f.px(8)),
           static_cast<int>(f.py(5.5f)), ink);
    p.line(static_cast<int>(f.px(8)), static_cast<int>(f.py(9)), static_cast<int>(f.px(10.6f)),
           static_cast<int>(f.py(10.4f)), ink);
}

void drawSnowflake(Painter& p, Frame f) {
    const Shades ice = ramps::make("navy", "blue", "white", "white");
    for (int k = 0; k < 3; ++k) {
        // Three bars through the centre, 60 degrees apart and starting upright, make the six arms.
        const float a = k * 1.0471976f + 1.5707963f;
        const float dx = std::cos(a) * f.len(7), dy = std::sin(a) * f.len(7);
        p.fill(capsule(f.px(8) - dx, f.py(8) - dy, f.px(8) + dx, f.py(8) + dy, f.len(1.0f)), ice,
               Light::flat, false);
        for (int s = -1; s <= 1; s += 2) {
            // The sign s picks one end of the bar and also flips the twigs' direction below, so on
            // both ends they fork outwards, from 62 percent of the arm's length.
            const float bx = f.px(8) + s * dx * 0.62f, by = f.py(8) + s * dy * 0.62f;
            for (int t = -1; t <= 1; t += 2) {
                const float b = a + t * 0.9f;
                p.fill(capsule(bx, by, bx + s * std::cos(b) * f.len(2.6f),
                               by + s * std::sin(b) * f.len(2.6f), f.len(0.7f)),
                       ice, Light::flat, false);
            }
        }
    }
    p.fill(ellipse(f.px(8), f.py(8), f.len(1.8f), f.len(1.8f)), ramps::solid(white), Light::flat,
           false);
}

void drawGift(Painter& p, Frame f, const Shades& body, const Shades& ribbon) {
    p.fill(rect(f.px(1.5f), f.py(6.5f), f.px(14.5f), f.py(15.5f)), body, Light::edge);
    p.fill(rect(f.px(0.5f), f.py(4), f.px(15.5f), f.py(7)), body, Light::edge);
    // The ribbon goes over box and lid in one piece, then the two loops, then the knot that covers
    // their inner ends.
    p.fill(rect(f.px(6.7f), f.py(4), f.px(9.3f), f.py(15.5f)), ribbon, Light::cylinderY);
    p.fill(ellipse(f.px(5.2f), f.py(2.6f), f.len(2.6f), f.len(1.8f)), ribbon, Light::sphere);
    p.fill(ellipse(f.px(10.8f), f.py(2.6f), f.len(2.6f), f.len(1.8f)), ribbon, Light::sphere);
    p.fill(ellipse(f.px(8), f.py(3.4f), f.len(1.5f), f.len(1.4f)), ribbon, Light::sphere);
}

void drawCloudMotif(Painter& p, Frame f, const Shades& ramp) {
    // United into one mask, the puffs are lit as a single ball and get no seams between them;
    // separate fills would show each ellipse.
    p.fill(unite(unite(ellipse(f.px(5), f.py(9.5f), f.len(4), f.len(3.5f)),
                       ellipse(f.px(9), f.py(7), f.len(4.5f), f.len(4.5f))),
                 unite(ellipse(f.px(12.5f), f.py(10), f.len(3.2f), f.len(3)),
                       rect(f.px(3), f.py(9), f.px(14), f.py(13)))),
           ramp, Light::sphere);
}

void drawArrowMotif(Painter& p, Frame f, float cx, float cy, int dir, const Shades& ramp) {
    // The centre is in design units, not pixels. With dir -1 the head's base lies at cy - 0.5 and
    // its tip at cy - 5.5, which is up. The shaft is the same for both directions, as its end on
    // the head's side disappears inside the head.
    const float d = static_cast<float>(dir);
    p.fill(unite(rect(f.px(cx - 1.5f), f.py(cy - 3.5f), f.px(cx + 1.5f), f.py(cy + 3.5f)),
                 polygon({{f.px(cx - 4.5f), f.py(cy + d * 0.5f)},
                          {f.px(cx + 4.5f), f.py(cy + d * 0.5f)},
                          {f.px(cx), f.py(cy + d * 5.5f)}})),
           ramp, Light::edge);
}

void drawGear(Painter& p, Frame f) {
    const Mask teeth = [=](float x, float y) {
        const float dx = x - f.px(8), dy = y - f.py(8);
        const float r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
        // The cosine of eight times the angle peaks eight times per turn, which gives eight teeth
        // reaching 7.4 units, with gaps cut back to 5.6.
        const float tooth = std::cos(a * 8) > 0.1f ? f.len(7.4f) : f.len(5.6f);
        return r <= tooth;
    };
    // Cutting the hole out of the mask, rather than painting over it, leaves whatever lies behind
    // the gear visible. The hub ring below must keep the same hole radius.
    p.fill(subtract(teeth, ellipse(f.px(8), f.py(8), f.len(2.2f), f.len(2.2f))), ramps::steel(),
           Light::sphere);
    p.fill(subtract(ellipse(f.px(8), f.py(8), f.len(3.8f), f.len(3.8f)),
                    ellipse(f.px(8), f.py(8), f.len(2.2f), f.len(2.2f))),
           ramps::solid(ramps::steel().shade[1]), Light::flat, false);
}

void drawHeart(Painter& p, Frame f, const Shades& ramp) {
    // The triangle's top edge at y 7 overlaps both round lobes, and one mask for all three keeps
    // seams out of the heart.
    p.fill(unite(unite(ellipse(f.px(5), f.py(5.5f), f.len(4), f.len(4)),
                       ellipse(f.px(11), f.py(5.5f), f.len(4), f.len(4))),
                 polygon({{f.px(1.2f), f.py(7)}, {f.px(14.8f), f.py(7)}, {f.px(8), f.py(15)}})),
           ramp, Light::sphere);
}

void drawBomb(Painter& p, Frame f) {
    p.fill(ellipse(f.px(7), f.py(9.5f), f.len(6), f.len(6)), ramps::dark(), Light::sphere);
    p.fill(rect(f.px(9), f.py(2.5f), f.px(12.5f), f.py(5.5f)), ramps::steel(), Light::edge);
    p.fill(capsule(f.px(11), f.py(2.5f), f.px(13.5f), f.py(0.8f), f.len(0.6f)), ramps::wood(),
           Light::flat);
    // The spark sits on the fuse's end without a seam, as a dark rim would swallow so small a
    // star.
    p.fill(star(f.px(14), f.py(1.2f), f.len(2.4f), f.len(1.0f), 4), ramps::yellow(), Light::flat,
           false);
    p.fill(ellipse(f.px(4.8f), f.py(7.2f), f.len(1.2f), f.len(1.6f)),
           ramps::solid(ramps::steel().shade[2]), Light::flat, false);
}

void drawBurst(Painter& p, Frame f, const Shades& ramp) {
    // Hard edged rather than round: a blast is flat light, brightest at its heart.
    p.fill(star(f.px(8), f.py(8), f.len(7.8f), f.len(4.4f), 8), ramp, Light::edge);
    // Both stars have eight points starting at the top, so the inner one's spikes line up with the
    // outer one's.
    p.fill(star(f.px(8), f.py(8), f.len(5.0f), f.len(2.8f), 8), ramps::yellow(), Light::flat,
           false);
    p.fill(ellipse(f.px(7.6f), f.py(7.6f), f.len(1.6f), f.len(1.6f)), ramps::solid(white),
           Light::flat, false);
}

// Takes canvas pixels, unlike the motifs with a Frame, and stays five pixels big whatever the
// icon's size.
void drawSparkle(Painter& p, int x, int y) {
    p.dot(x, y, white);
    p.dot(x - 1, y, ramps::yellow().shade[3]);
    p.dot(x + 1, y, ramps::yellow().shade[3]);
    p.dot(x, y - 1, ramps::yellow().shade[3]);
    p.dot(x, y + 1, ramps::yellow().shade[3]);
}

}  // namespace scenery
