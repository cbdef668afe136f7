// SPDX-License-Identifier: MIT
// The rental shop's items, one picture per row of the rental table, drawn from the words of each
// name.
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/scenery/Csv.h"
#include "tools/artgen/families/scenery/Motifs.h"
#include "tools/artgen/families/scenery/Ramps.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace scenery {
namespace {

// The pixels on the rim of an ellipse, one pixel thick.
bool insideEllipseRing(int x, int y, float cx, float cy, float rx, float ry) {
    // Scales the offset from the centre by the radii, so the ellipse becomes a unit circle and one
    // comparison with 1 decides.
    const auto in = [&](float px, float py, float ex, float ey) {
        const float u = (px - cx) / ex, v = (py - cy) / ey;
        return u * u + v * v <= 1.0f;
    };
    // Pixels are tested at their centres: inside the ellipse, but outside one whose radii are both
    // 1 shorter. With cx 8, cy 5.5, rx 5 and ry 5.2, pixel (3, 5) has u = -0.9 outside and -1.125
    // inside, so it is on the ring; pixel (4, 5) has -0.875 for the inner ellipse and is not. Both
    // radii must be above 1, as the inner ones are divisors.
    return in(x + 0.5f, y + 0.5f, rx, ry) && !in(x + 0.5f, y + 0.5f, rx - 1.0f, ry - 1.0f);
}

// Case counts, and the word may sit inside a longer one: "Gold" is found in "Golden", and "Pan"
// would be found in "Panda". Keep that in mind when adding short words to the tables below.
bool has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

// What the item's metal is made of, from the adjectives in its name.
Shades metalFor(const std::string& name) {
    // The tests run in order and the first hit wins, so a name with both "Golden" and "Laser" gets
    // gold. Names without any of these words fall through to steel.
    if (has(name, "Golden") || has(name, "Gold")) return ramps::gold();
    if (has(name, "Laser") || has(name, "Warp")) return ramps::make("navy", "blue", "sky", "white");
    if (has(name, "Plasma") || has(name, "Nebula") || has(name, "Cosmic")) return ramps::magenta();
    return ramps::steel();
}

// Decides only whether rentalItem() adds sparkles. It is separate from metalFor(), so a word such
// as "Laser" has to be in both lists to change the metal and bring the sparkles too.
bool spacey(const std::string& name) {
    for (const char* w :
         {"Space", "Cosmic", "Galaxy", "Star", "Nebula", "Comet", "Supernova", "Quantum",
          "Black Hole", "Zero Gravity", "Moon", "Rocket", "Alien", "Warp", "Plasma", "Laser"})
        if (has(name, w)) return true;
    return false;
}

void spoon(Painter& p, const Shades& m) {
    // A thin handle and a bowl whose hollow is shaded on the lit side, as hollows are.
    p.fill(capsule(2.5f, 13.5f, 9, 7, 0.9f), m, Light::cylinderY);
    p.fill(ellipse(11, 5, 3.6f, 4.4f), m, Light::edge);
    // The hollow sits 0.3 right of and below the bowl's centre, which leaves more rim on the lit
    // side: 1.7 pixels at the left and top against 1.1 at the right and bottom.
    p.fill(ellipse(11.3f, 5.3f, 2.2f, 3.0f), ramps::solid(m.shade[1]), Light::flat, false);
    p.fill(ellipse(12, 6.2f, 1.2f, 1.8f), ramps::solid(m.shade[2]), Light::flat, false);
}

void rollingPin(Painter& p) {
    p.fill(capsule(1.5f, 12.5f, 4, 10, 1.0f), ramps::wood(), Light::flat);
    p.fill(capsule(12, 6, 14.5f, 3.5f, 1.0f), ramps::wood(), Light::flat);
    // The roller's axis runs between the inner ends of the two handles, (4, 10) and (12, 6).
    // Painted last and 2.8 in radius, it hides both joints.
    p.fill(capsule(4, 10, 12, 6, 2.8f), ramps::cream(), Light::sphere);
}

void pan(Painter& p, const Shades& body, bool comet) {
    // The tail goes down first so that the pan covers its right part. Centre and half-width shrink
    // together, so the left tips all stay at x = 0.5 while the right ends draw back from 5.5 to
    // 4.5 to 3.5.
    if (comet)
        for (int k = 0; k < 3; ++k)
            p.fill(ellipse(3 - k * 0.5f, 4 + k * 1.5f, 2.5f - k * 0.5f, 1.2f), ramps::orange(),
                   Light::flat);
    // The handle starts at (10, 10), inside the pan's ellipse, and is painted before it, so no gap
    // can open at the joint.
    p.fill(capsule(10, 10, 15, 14.5f, 1.2f), ramps::wood(), Light::cylinderX);
    p.fill(ellipse(7, 8, 6.3f, 5.6f), body, Light::sphere);
    p.fill(ellipse(7, 8, 4.3f, 3.7f), ramps::solid(body.shade[0]), Light::flat, false);
    p.fill(ellipse(6, 7, 1.6f, 1.2f), ramps::solid(body.shade[1]), Light::flat, false);
}

void sock(Painter& p, const Shades& knit) {
    // Leg and foot are united before the fill, so they are shaded as one shape with no seam at the
    // heel. The cuff, stripe and toe are then laid over it.
    p.fill(unite(rect(6, 1.5f, 11, 10), capsule(8.5f, 11, 3.5f, 12, 3.2f)), knit, Light::cylinderY);
    p.fill(rect(6, 1.5f, 11, 3.5f), ramps::white(), Light::edge);
    p.fill(rect(6, 6, 11, 7.5f), ramps::white(), Light::flat, false);
    p.fill(ellipse(3, 12.5f, 1.8f, 1.8f), ramps::white(), Light::flat, false);
}

void thermos(Painter& p, const Shades& body) {
    p.fill(roundRect(4.5f, 3.5f, 11.5f, 15, 1.5f), body, Light::cylinderY);
    // The cap reaches down to y = 4 while the body starts at 3.5; the half pixel of overlap closes
    // the joint. The band below has the body's exact width and the same light, so it seems to wrap
    // round.
    p.fill(rect(5, 1, 11, 4), ramps::dark(), Light::cylinderY);
    p.fill(rect(4.5f, 7, 11.5f, 9), ramps::white(), Light::cylinderY);
}

void piggy(Painter& p, const Shades& skin) {
    // The legs start at y = 11, above the belly's lower edge, and the body painted after them
    // hides their tops.
    p.fill(rect(4, 11, 6, 14.5f), skin, Light::flat);
    p.fill(rect(10, 11, 12, 14.5f), skin, Light::flat);
    p.fill(ellipse(8, 8.5f, 6.5f, 4.8f), skin, Light::sphere);
    p.fill(polygon({{4, 5}, {5, 1.5f}, {7, 4.5f}}), skin, Light::flat);
    p.fill(ellipse(14, 9, 1.6f, 1.8f), skin, Light::sphere);
    p.fill(rect(7, 4, 10, 5), ramps::solid(outlineColor()), Light::flat, false);
    p.dot(11, 7, outlineColor());
    // Comes after the slot and the back, so the coin is in front of both.
    drawCoinMotif(p, {6.5f, 0, 4});
}

void mitt(Painter& p) {
    // Palm and thumb are one united shape, so the light runs over both without an edge between
    // them.
    p.fill(unite(roundRect(4, 3, 12, 13, 3.5f), ellipse(3.5f, 8, 2, 3)), ramps::red(),
           Light::sphere);
    p.fill(rect(4, 12, 12, 15.5f), ramps::white(), Light::edge);
    p.dot(7, 6, ramps::red().shade[3]);
    p.dot(9, 9, ramps::red().shade[3]);
}

void mallet(Painter& p, const Shades& m) {
    p.fill(capsule(3, 14, 9, 7, 1.1f), ramps::wood(), Light::cylinderY);
    p.fill(polygon({{7, 5}, {11, 1}, {15, 5}, {11, 9}}), m, Light::edge);
    // Marks three pixels near the right corner of the head. The integer division moves x only on
    // the last step: (12, 3), (12, 4), (13, 5).
    for (int k = 0; k < 3; ++k) p.dot(12 + k / 2, 3 + k, m.shade[0]);
}

// Body, neck and cap overlap by half a pixel each: the neck ends at 5.5 where the body starts at
// 5, and the cap ends at 3 where the neck starts at 2.5. Move one and the next has to follow.
void bottle(Painter& p, const Shades& drink, const Shades& cap) {
    p.fill(roundRect(4.5f, 5, 11.5f, 15.5f, 2), drink, Light::cylinderY);
    p.fill(rect(6.5f, 2.5f, 9.5f, 5.5f), drink, Light::cylinderY);
    p.fill(rect(6, 0.5f, 10, 3), cap, Light::edge);
    p.fill(rect(4.5f, 8.5f, 11.5f, 12), ramps::white(), Light::cylinderY);
}

void whisk(Painter& p, const Shades& m) {
    // Wire loops one pixel thin, lit on the left: the outline pass puts the dark around them.
    p.fill(capsule(8, 15, 8, 10.5f, 1.4f), ramps::wood(), Light::cylinderY);
    // Two loops of equal height, the narrow one inside the wide one.
    for (float rx : {5.0f, 2.6f}) {
        // Rows 0 to 10 are enough, because the ellipses reach from y = 0.3 to 10.7. A taller loop
        // needs a higher bound here.
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool ring = insideEllipseRing(x, y, 8, 5.5f, rx, 5.2f);
                // The centre is at x = 8, so columns 0 to 7 are the left half and take the lighter
                // shade.
                if (ring) p.dot(x, y, x < 8 ? m.shade[3] : m.shade[2]);
            }
    }
    p.fill(rect(7.5f, 0.5f, 8.5f, 10.5f), m, Light::flat, false);
}

void ladle(Painter& p, const Shades& m) {
    p.fill(capsule(11, 1.5f, 8, 9, 0.9f), m, Light::cylinderY);
    // The circle spans y = 5 to 15, and the cut at y = 9 leaves only the lower part as the bowl.
    // The flat dark ellipse painted next covers the cut edge and becomes the open mouth.
    p.fill(intersect(ellipse(7, 10, 5, 5), rect(0, 9, 16, 16)), m, Light::sphere);
    p.fill(ellipse(7, 10, 4, 1.3f), ramps::solid(m.shade[0]), Light::flat, false);
}

void stopwatch(Painter& p) {
    p.fill(rect(6.5f, 0.5f, 9.5f, 3), ramps::steel(), Light::edge);
    // The case starts at y = 2.5 and so covers the foot of the button, which ends at 3. The dial
    // and then the hands go on top.
    p.fill(ellipse(8, 9, 6.5f, 6.5f), ramps::steel(), Light::sphere);
    p.fill(ellipse(8, 9, 4.8f, 4.8f), ramps::white(), Light::sphere);
    p.line(8, 9, 8, 5, ramps::red().shade[2]);
    p.line(8, 9, 10, 10, outlineColor());
}

void fork(Painter& p, const Shades& m, bool rocket, bool garden) {
    // Upright: a handle, a neck and three tines a pixel apart, so they stay apart in the outline.
    if (rocket) p.fill(polygon({{6, 13}, {8, 16}, {10, 13}}), ramps::orange(), Light::flat);
    // "Garden" changes the handle alone; the neck and tines keep the metal. The rocket flame is
    // already down, so the handle covers the flame's upper middle.
    p.fill(rect(7, 8.5f, 9, 14), garden ? ramps::wood() : m, Light::cylinderY);
    p.fill(roundRect(4, 6.5f, 12, 9, 1.2f), m, Light::edge);
    // The tines fill x = 4 to 6, 7 to 9 and 10 to 12, which is exactly the neck's width. They end
    // at y = 7, half a pixel inside the neck, so they join it.
    for (float x : {4.0f, 7.0f, 10.0f}) p.fill(rect(x, 1, x + 2, 7), m, Light::cylinderY);
}

void chefHat(Painter& p) {
    p.fill(unite(unite(ellipse(4.5f, 6, 3.5f, 3.5f), ellipse(8, 4.5f, 4, 4)),
                 ellipse(11.5f, 6, 3.5f, 3.5f)),
           ramps::white(), Light::sphere);
    p.fill(rect(3.5f, 8, 12.5f, 14), ramps::white(), Light::cylinderY);
    // Takes a darker step of the same white ramp, so the band reads as a fold in the cloth and not
    // as another material.
    p.fill(rect(3.5f, 12, 12.5f, 14), ramps::solid(ramps::white().shade[1]), Light::flat, false);
}

void cleaver(Painter& p, const Shades& m) {
    p.fill(capsule(2, 14, 5.5f, 10.5f, 1.3f), ramps::wood(), Light::cylinderY);
    p.fill(polygon({{4.5f, 9}, {10.5f, 1.5f}, {15, 6}, {9, 13}}), m, Light::edge);
    p.fill(ellipse(11.3f, 4.5f, 0.9f, 0.9f), ramps::solid(outlineColor()), Light::flat, false);
}

// Top, back and base overlap to form a C, open to the right. In the opening the spout ends at y =
// 6.5, the cup stands on the base at y = 13, and the single dot at (9, 7) is the drop between
// them.
void espresso(Painter& p) {
    p.fill(rect(2, 1.5f, 14, 5), ramps::red(), Light::edge);
    p.fill(rect(2, 4, 5, 15), ramps::red(), Light::edge);
    p.fill(rect(2, 13, 14, 15), ramps::dark(), Light::edge);
    p.fill(rect(7, 5, 11, 6.5f), ramps::steel(), Light::edge);
    p.fill(rect(7.5f, 9, 11, 13), ramps::white(), Light::cylinderY);
    p.dot(9, 7, ramps::wood().shade[1]);
}

void book(Painter& p) {
    p.fill(rect(2.5f, 2, 13.5f, 14), ramps::green(), Light::edge);
    // The pages show as a strip that sticks out half a pixel below the cover. The spine comes
    // after them because it has to cover their left end, from x = 3.5 to 4.
    p.fill(rect(3.5f, 12.5f, 13.5f, 14.5f), ramps::cream(), Light::flat);
    p.fill(rect(2.5f, 2, 4, 14.5f), ramps::solid(ramps::green().shade[0]), Light::flat, false);
    drawHeart(p, {6.5f, 4.5f, 6}, ramps::red());
}

void grinder(Painter& p) {
    p.fill(ellipse(8, 2.5f, 1.3f, 1.3f), ramps::gold(), Light::sphere);
    p.fill(unite(rect(5, 3.5f, 11, 14.5f), ellipse(8, 8, 4.5f, 3)), ramps::wood(),
           Light::cylinderY);
    // Painted last so that the base lies over the foot of the body, which runs on to y = 14.5.
    p.fill(rect(4.5f, 13, 11.5f, 15.5f), ramps::wood(), Light::edge);
}

void sauce(Painter& p, const Shades& body, bool nova) {
    p.fill(roundRect(4.5f, 6, 11.5f, 15.5f, 2.5f), body, Light::cylinderY);
    p.fill(rect(6.5f, 2, 9.5f, 6.5f), body, Light::cylinderY);
    p.fill(rect(6, 0.5f, 10, 2.5f), ramps::white(), Light::edge);
    // The flag picks the label only: a star or a triangle. The caller chooses the colour of the
    // body and has to keep the two in step.
    if (nova)
        p.fill(star(8, 10.5f, 3.2f, 1.4f), ramps::yellow(), Light::flat, false);
    else
        p.fill(polygon({{8, 8}, {10, 12.5f}, {6, 12.5f}}), ramps::yellow(), Light::flat, false);
}

void cooker(Painter& p) {
    p.fill(roundRect(2, 5, 14, 15, 3), ramps::white(), Light::cylinderY);
    p.fill(roundRect(2.5f, 2.5f, 13.5f, 6.5f, 2), ramps::steel(), Light::cylinderX);
    p.fill(rect(6.5f, 1, 9.5f, 3), ramps::dark(), Light::edge);
    p.fill(rect(6, 9, 10, 11), ramps::blue(), Light::edge);
}

void shovel(Painter& p) {
    p.fill(capsule(8, 1.5f, 8, 9, 1.0f), ramps::wood(), Light::cylinderY);
    p.fill(rect(5.5f, 0.5f, 10.5f, 2), ramps::wood(), Light::edge);
    // The blade's top edge is at y = 9, where the shaft's axis ends, so the blade hides the
    // shaft's rounded tip.
    p.fill(polygon({{3, 9}, {13, 9}, {13, 13}, {8, 15.5f}, {3, 13}}), ramps::blue(), Light::edge);
    p.fill(ellipse(6, 11, 1.5f, 1), ramps::white(), Light::flat, false);
}

void spatula(Painter& p, const Shades& m, bool samurai) {
    p.fill(capsule(3, 13.5f, 7.5f, 9, 1.1f), samurai ? ramps::red() : ramps::wood(),
           Light::cylinderY);
    // The disc sits on the upper end of the handle as a sword guard. The blade comes later and
    // overlaps it.
    if (samurai) p.fill(ellipse(7.5f, 9, 2, 2), ramps::gold(), Light::sphere);
    p.fill(polygon({{8, 7.5f}, {11.5f, 1}, {15.5f, 4.5f}, {9.5f, 9}}), m, Light::edge);
    p.line(10, 6, 12, 3, m.shade[0]);
    p.line(11, 7, 13, 5, m.shade[0]);
}

void blender(Painter& p) {
    p.fill(rect(3.5f, 12, 12.5f, 15.5f), ramps::dark(), Light::edge);
    p.fill(polygon({{3, 2}, {13, 2}, {11.5f, 12}, {4.5f, 12}}), ramps::blue(), Light::cylinderY);
    // The filling follows the jug's slanted right side: that side goes from x = 13 at y = 2 to
    // 11.5 at y = 12, so at y = 6 it is at 13 - 1.5 * 0.4 = 12.4. If the jug changes shape, work
    // this corner out again.
    p.fill(polygon({{4, 6}, {12.4f, 6}, {11.5f, 12}, {4.5f, 12}}), ramps::orange(),
           Light::cylinderY, false);
    p.fill(rect(3, 1, 13, 2.5f), ramps::dark(), Light::edge);
    p.dot(8, 14, ramps::red().shade[2]);
}

void treasureMap(Painter& p) {
    p.fill(rect(2, 3, 14, 13), ramps::cream(), Light::edge);
    p.fill(capsule(2, 3, 2, 13, 1.3f), ramps::cream(), Light::cylinderY);
    p.fill(capsule(14, 3, 14, 13, 1.3f), ramps::cream(), Light::cylinderY);
    // The trail climbs to the right through (4, 10), (6, 9), (8, 8) and (10, 7). The last dot is
    // also the lower left end of the cross, which is painted later and takes over that pixel.
    for (int k = 0; k < 4; ++k) p.dot(4 + k * 2, 10 - k, ramps::red().shade[1]);
    p.line(10, 5, 12, 7, ramps::red().shade[2]);
    p.line(12, 5, 10, 7, ramps::red().shade[2]);
}

// The two flags are independent and may be combined, since the gauge sits on the lid and the hole
// on the front. The side handles go first so that the body covers their inner ends.
void pot(Painter& p, const Shades& body, bool gauge, bool hole) {
    p.fill(rect(0.5f, 7, 3, 9), body, Light::edge);
    p.fill(rect(13, 7, 15.5f, 9), body, Light::edge);
    p.fill(roundRect(2.5f, 5, 13.5f, 15, 2), body, Light::cylinderY);
    p.fill(roundRect(2, 3.5f, 14, 6, 1), body, Light::cylinderX);
    if (gauge) {
        p.fill(ellipse(8, 2, 2, 2), ramps::white(), Light::sphere);
        p.dot(8, 2, ramps::red().shade[2]);
    }
    if (hole) {
        p.fill(ellipse(8, 10, 3.5f, 3), ramps::purple(), Light::flat, false);
        p.fill(ellipse(8, 10, 1.6f, 1.3f), ramps::solid(outlineColor()), Light::flat, false);
    }
}

void toaster(Painter& p, bool jet) {
    if (jet) {
        p.fill(polygon({{0.5f, 9}, {3, 7.5f}, {3, 12.5f}}), ramps::orange(), Light::flat);
        p.fill(polygon({{0.5f, 14}, {3, 12.5f}, {3, 15.5f}}), ramps::yellow(), Light::flat);
    }
    // The slices reach down to y = 6 but the body starts at 5 and is painted over them, so only
    // their tops show. The dark slots use the same x ranges as the slices, so bread and slot must
    // be moved together.
    p.fill(rect(5, 2.5f, 7, 6), ramps::wood(), Light::edge);
    p.fill(rect(9, 2, 11, 6), ramps::wood(), Light::edge);
    p.fill(roundRect(3, 5, 14.5f, 15, 3), jet ? ramps::red() : ramps::steel(), Light::cylinderX);
    p.fill(rect(5, 5, 7, 6.5f), ramps::solid(outlineColor()), Light::flat, false);
    p.fill(rect(9, 5, 11, 6.5f), ramps::solid(outlineColor()), Light::flat, false);
}

void toolbox(Painter& p) {
    // Cutting the smaller rectangle out of the rounded one leaves an arch open at the bottom. The
    // box starts at y = 5 and covers the arch's feet, which end at 6.
    p.fill(subtract(roundRect(5, 1.5f, 11, 6, 1.5f), rect(6.5f, 3, 9.5f, 6)), ramps::dark(),
           Light::edge);
    p.fill(rect(1.5f, 5, 14.5f, 14.5f), ramps::red(), Light::edge);
    p.fill(rect(1.5f, 8, 14.5f, 9.5f), ramps::solid(ramps::red().shade[0]), Light::flat, false);
    p.fill(rect(7, 7.5f, 9, 10), ramps::steel(), Light::edge);
}

void boots(Painter& p) {
    for (int k = 0; k < 2; ++k) {
        // The second boot is the first moved 6 pixels right. They span x = 1.5 to 9 and 7.5 to 15,
        // so the second covers 1.5 pixels of the first one's toe.
        const float x = k * 6.0f;
        p.fill(unite(rect(1.5f + x, 3, 6.5f + x, 12), roundRect(1.5f + x, 9, 9 + x, 14, 2)),
               ramps::white(), Light::cylinderY);
        p.fill(rect(1.5f + x, 13, 9 + x, 15), ramps::dark(), Light::edge);
        p.fill(rect(1.5f + x, 6, 6.5f + x, 7.5f), ramps::blue(), Light::flat, false);
    }
}

void iceCream(Painter& p) {
    p.fill(polygon({{4, 8}, {12, 8}, {8, 15.5f}}), ramps::wood(), Light::edge);
    // Painted from the bottom up: each scoop overlaps what is below it, and the cherry ends on
    // top.
    p.fill(ellipse(8, 7, 4.5f, 3.2f), ramps::magenta(), Light::sphere);
    p.fill(ellipse(8, 4, 3.5f, 2.8f), ramps::blue(), Light::sphere);
    p.fill(ellipse(8.5f, 1.5f, 1.2f, 1.2f), ramps::red(), Light::sphere);
}

void compass(Painter& p) {
    p.fill(ellipse(8, 8.5f, 7, 7), ramps::gold(), Light::sphere);
    p.fill(ellipse(8, 8.5f, 5.2f, 5.2f), ramps::white(), Light::sphere);
    // The two halves of the needle share the base line at y = 8.5, the centre of the dial, so they
    // meet without a gap.
    p.fill(polygon({{8, 3.5f}, {9.5f, 8.5f}, {6.5f, 8.5f}}), ramps::red(), Light::flat, false);
    p.fill(polygon({{8, 13.5f}, {9.5f, 8.5f}, {6.5f, 8.5f}}), ramps::dark(), Light::flat, false);
}

void hourglass(Painter& p) {
    p.fill(rect(3, 1, 13, 3), ramps::wood(), Light::edge);
    p.fill(rect(3, 13, 13, 15), ramps::wood(), Light::edge);
    // Two funnels meet at y = 8 in a neck 1.4 pixels wide, from 7.3 to 8.7. United, they get one
    // fill and the glass has no line across the neck.
    p.fill(unite(polygon({{4, 3}, {12, 3}, {8.7f, 8}, {7.3f, 8}}),
                 polygon({{7.3f, 8}, {8.7f, 8}, {12, 13}, {4, 13}})),
           ramps::blue(), Light::cylinderY);
    p.fill(polygon({{5.5f, 4}, {10.5f, 4}, {8, 7}}), ramps::yellow(), Light::flat, false);
    p.fill(polygon({{8, 10}, {11, 13}, {5, 13}}), ramps::yellow(), Light::flat, false);
}

void apron(Painter& p, const Shades& cloth) {
    p.fill(polygon({{5, 1.5f}, {11, 1.5f}, {11, 5}, {14, 7}, {13, 15}, {3, 15}, {2, 7}, {5, 5}}),
           cloth, Light::edge);
    // Uses the lightest shade of the cloth's own ramp, so the pocket suits whatever colour the
    // caller passes.
    p.fill(rect(5.5f, 9, 10.5f, 12.5f), ramps::solid(cloth.shade[3]), Light::flat, false);
}

void polishBottle(Painter& p) {
    p.fill(roundRect(3, 6, 11, 15.5f, 2), ramps::purple(), Light::cylinderY);
    p.fill(rect(5.5f, 2.5f, 8.5f, 6.5f), ramps::steel(), Light::edge);
    p.fill(rect(3, 9, 11, 12), ramps::cream(), Light::cylinderY);
    // This sparkle belongs to the object and is there before the outline pass, unlike the ones
    // rentalItem() adds afterwards.
    drawSparkle(p, 13, 3);
}

void jar(Painter& p) {
    p.fill(roundRect(2.5f, 4, 13.5f, 15.5f, 3), ramps::blue(), Light::cylinderY);
    p.fill(rect(3.5f, 1, 12.5f, 4.5f), ramps::wood(), Light::edge);
    p.fill(star(6.5f, 10, 2.4f, 1), ramps::yellow(), Light::flat, false);
    p.fill(star(10.5f, 8, 1.6f, 0.7f), ramps::yellow(), Light::flat, false);
    p.fill(star(10, 12.5f, 1.4f, 0.6f), ramps::yellow(), Light::flat, false);
}

void crown(Painter& p) {
    p.fill(polygon({{1.5f, 4}, {5, 8}, {8, 2}, {11, 8}, {14.5f, 4}, {13.5f, 14}, {2.5f, 14}}),
           ramps::gold(), Light::edge);
    p.fill(rect(2.5f, 11, 13.5f, 14), ramps::gold(), Light::edge);
    // The gems sit at x = 4.8, 8 and 11.2, that is 3.2 apart and even about the middle of the
    // crown.
    p.fill(ellipse(8, 12.5f, 1.3f, 1.0f), ramps::red(), Light::flat, false);
    p.fill(ellipse(4.8f, 12.5f, 1.0f, 0.9f), ramps::blue(), Light::flat, false);
    p.fill(ellipse(11.2f, 12.5f, 1.0f, 0.9f), ramps::green(), Light::flat, false);
}

void spaceship(Painter& p) {
    p.fill(polygon({{3, 13}, {0.5f, 15.5f}, {5, 14.5f}}), ramps::orange(), Light::flat);
    p.fill(polygon({{2, 9}, {7, 9}, {3.5f, 15}}), ramps::red(), Light::edge);
    p.fill(polygon({{7, 14}, {7, 9}, {13, 13.5f}}), ramps::red(), Light::edge);
    // The hull follows the flame and the fins so that it covers their roots; the window then goes
    // on the hull.
    p.fill(polygon({{3, 12}, {13, 2}, {15, 1}, {14, 3}, {4.5f, 13.5f}}), ramps::gold(),
           Light::cylinderY);
    p.fill(ellipse(11, 5, 1.5f, 1.5f), ramps::blue(), Light::sphere, false);
}

void necktie(Painter& p) {
    p.fill(polygon({{6, 1.5f}, {10, 1.5f}, {9, 4}, {7, 4}}), ramps::red(), Light::edge);
    p.fill(polygon({{7, 4}, {9, 4}, {11, 12}, {8, 15.5f}, {5, 12}}), ramps::red(),
           Light::cylinderY);
    // Runs for y = 6, 9 and 12, giving three stripes that rise to the right: (6, 7) to (9, 5), (6,
    // 10) to (9, 8) and (6, 13) to (9, 11).
    for (int y = 6; y < 14; y += 3) p.line(6, y + 1, 9, y - 1, ramps::yellow().shade[2]);
}

void wristwatch(Painter& p) {
    // The strap is one piece over nearly the full height, and the case painted on it splits it
    // into an upper and a lower part.
    p.fill(rect(5.5f, 0.5f, 10.5f, 15.5f), ramps::wood(), Light::cylinderY);
    p.fill(ellipse(8, 8, 5, 5), ramps::gold(), Light::sphere);
    p.fill(ellipse(8, 8, 3.5f, 3.5f), ramps::cream(), Light::sphere);
    p.line(8, 8, 8, 5, outlineColor());
    p.line(8, 8, 10, 8, outlineColor());
}

void clock(Painter& p) {
    drawClockMotif(p, {0, 0, 16}, ramps::blue());
}

// The object each item's name calls for, found by the first word of the table in the name;
// more specific words come first ("Rice Cooker" before "Cooker").
struct Drawer {
    // Alternatives: any one of them in the name is enough.
    std::vector<const char*> words;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Whatever a
    // drawing depends on has to come from the name or the metal.
    void (*draw)(Painter& p, const std::string& name, const Shades& metal);
};

// The table is built on the first call and kept for the run. It holds no colours, because the
// lambdas ask for their ramps when they draw. The position of an entry decides between two
// matches, not the position of the word in the name: "Spoon Jar" would be drawn as a spoon.
const std::vector<Drawer>& drawers() {
    static const std::vector<Drawer> table = {
        {{"Piggy"},
         [](Painter& p, const std::string& name, const Shades&) {
             // The metal is left unused, so a "Golden" piggy bank would still be magenta.
             piggy(p, has(name, "Alien") ? ramps::green() : ramps::magenta());
         }},
        {{"Spoon"},
         [](Painter& p, const std::string& name, const Shades& metal) {
             // metalFor() does not know "Wooden" and would return steel, so wood is chosen here.
             spoon(p, has(name, "Wooden") ? ramps::wood() : metal);
         }},
        {{"Rolling Pin"}, [](Painter& p, const std::string&, const Shades&) { rollingPin(p); }},
        {{"Pan", "Skillet"},
         [](Painter& p, const std::string& name, const Shades&) {
             // One word drives both choices: the dark body and the fiery tail.
             pan(p, has(name, "Comet") ? ramps::dark() : ramps::steel(), has(name, "Comet"));
         }},
        {{"Sock"}, [](Painter& p, const std::string&, const Shades&) { sock(p, ramps::green()); }},
        {{"Thermos"},
         [](Painter& p, const std::string& name, const Shades&) {
             thermos(p, has(name, "Gravity") ? ramps::purple() : ramps::red());
         }},
        {{"Mitt"}, [](Painter& p, const std::string&, const Shades&) { mitt(p); }},
        {{"Alarm"}, [](Painter& p, const std::string&, const Shades&) { clock(p); }},
        {{"Tenderizer"},
         [](Painter& p, const std::string&, const Shades& metal) { mallet(p, metal); }},
        {{"Drink"},
         [](Painter& p, const std::string&, const Shades&) {
             bottle(p, ramps::blue(), ramps::orange());
         }},
        {{"Whisk"}, [](Painter& p, const std::string&, const Shades& metal) { whisk(p, metal); }},
        {{"Ladle"}, [](Painter& p, const std::string&, const Shades& metal) { ladle(p, metal); }},
        {{"Stopwatch"}, [](Painter& p, const std::string&, const Shades&) { stopwatch(p); }},
        {{"Fork"},
         [](Painter& p, const std::string& name, const Shades& metal) {
             fork(p, metal, has(name, "Rocket"), has(name, "Garden"));
         }},
        {{"Hat"}, [](Painter& p, const std::string&, const Shades&) { chefHat(p); }},
        {{"Cleaver"},
         [](Painter& p, const std::string&, const Shades& metal) { cleaver(p, metal); }},
        {{"Espresso"}, [](Painter& p, const std::string&, const Shades&) { espresso(p); }},
        {{"Book"}, [](Painter& p, const std::string&, const Shades&) { book(p); }},
        {{"Grinder"}, [](Painter& p, const std::string&, const Shades&) { grinder(p); }},
        {{"Sauce"},
         [](Painter& p, const std::string& name, const Shades&) {
             sauce(p, has(name, "Supernova") ? ramps::orange() : ramps::red(),
                   has(name, "Supernova"));
         }},
        {{"Rice Cooker"}, [](Painter& p, const std::string&, const Shades&) { cooker(p); }},
        {{"Shovel"}, [](Painter& p, const std::string&, const Shades&) { shovel(p); }},
        {{"Spatula"},
         [](Painter& p, const std::string& name, const Shades& metal) {
             spatula(p, metal, has(name, "Samurai"));
         }},
        {{"Blender"}, [](Painter& p, const std::string&, const Shades&) { blender(p); }},
        {{"Map"}, [](Painter& p, const std::string&, const Shades&) { treasureMap(p); }},
        {{"Cooker", "Pot"},
         [](Painter& p, const std::string& name, const Shades&) {
             pot(p, has(name, "Black Hole") ? ramps::dark() : ramps::steel(), has(name, "Pressure"),
                 has(name, "Black Hole"));
         }},
        {{"Toaster"},
         [](Painter& p, const std::string& name, const Shades&) { toaster(p, has(name, "Jet")); }},
        {{"Toolbox"}, [](Painter& p, const std::string&, const Shades&) { toolbox(p); }},
        {{"Boots"}, [](Painter& p, const std::string&, const Shades&) { boots(p); }},
        {{"Ice Cream"}, [](Painter& p, const std::string&, const Shades&) { iceCream(p); }},
        {{"Compass"}, [](Painter& p, const std::string&, const Shades&) { compass(p); }},
        {{"Timer"}, [](Painter& p, const std::string&, const Shades&) { hourglass(p); }},
        {{"Apron"},
         [](Painter& p, const std::string& name, const Shades&) {
             // metalFor() gives magenta for "Nebula", but cloth is not metal, so the apron picks
             // its own ramp.
             apron(p, has(name, "Nebula") ? ramps::purple() : ramps::white());
         }},
        {{"Polish"}, [](Painter& p, const std::string&, const Shades&) { polishBottle(p); }},
        {{"Jar"}, [](Painter& p, const std::string&, const Shades&) { jar(p); }},
        {{"Crown"}, [](Painter& p, const std::string&, const Shades&) { crown(p); }},
        {{"Spaceship"}, [](Painter& p, const std::string&, const Shades&) { spaceship(p); }},
        {{"Necktie"}, [](Painter& p, const std::string&, const Shades&) { necktie(p); }},
        {{"Wristwatch"}, [](Painter& p, const std::string&, const Shades&) { wristwatch(p); }},
    };
    return table;
}

// Throws when the name asks for an object no drawer knows.
void drawItem(Painter& p, const std::string& name) {
    // Entries are tried in table order and the first word found ends the search. The metal is
    // worked out only for that match.
    for (const Drawer& drawer : drawers())
        for (const char* word : drawer.words)
            if (has(name, word)) return drawer.draw(p, name, metalFor(name));
    throw std::runtime_error("rental item \"" + name +
                             "\" has no picture: teach scenery_rental.cpp to draw it");
}

// The index becomes part of the picture's name and the name decides what is drawn. Indices must
// therefore differ between rows, as nothing else tells the pictures' names apart.
struct RentalRow {
    int index;
    std::string name;
};

// The "index" and "name" columns of the rental table source.
std::vector<RentalRow> readRentalRows(const std::string& csvPath) {
    std::ifstream in(csvPath);
    if (!in) throw std::runtime_error("cannot read " + csvPath);
    std::string line;
    // The first line must be the header. An empty file leaves the line empty, so no column is
    // found and the check below throws.
    std::getline(in, line);
    const std::vector<std::string> header = splitCells(line);
    // -1 stands for not found. Columns are located by exact title, so their order is free and
    // other columns are ignored; "Name" would not match. If a title occurs twice, the later column
    // is used.
    int indexCol = -1, nameCol = -1;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == "index") indexCol = static_cast<int>(i);
        if (header[i] == "name") nameCol = static_cast<int>(i);
    }
    if (indexCol < 0 || nameCol < 0)
        throw std::runtime_error(csvPath + ": needs the columns \"index\" and \"name\"");
    std::vector<RentalRow> rows;
    // Each line of the file is one row, so a cell cannot contain a line break. Rows keep the order
    // of the file.
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = splitCells(line);
        // Must come before the cells are indexed, because operator[] does not check its range.
        // With the index in column 0 and the name in column 2, a row needs at least three cells;
        // further cells are allowed.
        if (static_cast<int>(cells.size()) <= std::max(indexCol, nameCol))
            throw std::runtime_error(csvPath + ": short row \"" + line + "\"");
        // std::stoi throws when the cell does not begin with a number or the number does not fit
        // an int, but it accepts trailing text: "7x" is read as 7.
        rows.push_back({std::stoi(cells[static_cast<std::size_t>(indexCol)]),
                        cells[static_cast<std::size_t>(nameCol)]});
    }
    return rows;
}

// A rental item picture: the object with its outline, and sparkles on the space-age ones.
Canvas rentalItem(const std::string& name) {
    // The drawers' coordinates are written for this 16 by 16 size and do not scale with it.
    Canvas pm(16, 16);
    Painter p(pm);
    drawItem(p, name);
    // Has to follow the whole object and precede the sparkles: run earlier it would miss parts,
    // and run later it would put an outline round the sparkles too.
    p.outline();
    if (spacey(name)) {
        // One pixel in from two opposite corners.
        drawSparkle(p, 1, 1);
        drawSparkle(p, 14, 14);
    }
    return pm;
}

}  // namespace
}  // namespace scenery

ARTGEN_FAMILY(scenery_rental) {
    // Must come before any drawing, since the drawers fetch their ramps while they paint.
    scenery::ramps::usePalette(art.pal);
    const std::string table = art.source("../tables/rental.csv");
    // The whole table is read before the first picture is drawn, so a short row or a bad index
    // throws with nothing emitted. An item without a drawer throws only at its turn, after the
    // rows above it have been emitted.
    for (const scenery::RentalRow& row : scenery::readRentalRows(table))
        art.emit("Rental", "rental_" + std::to_string(row.index), scenery::rentalItem(row.name),
                 20.0f);
}
