// SPDX-License-Identifier: MIT
// The hero, a dad with a sword: every frame is a pose from assets/art/daddy/poses.txt drawn on
// one jointed figure, with the blade, the trail of the swing and the hit effects.

// artgen uses: tools/artgen/families/figure

#include <cmath>
#include <map>

#include "tools/artgen/Registry.h"
#include "tools/artgen/families/figure/Effects.h"
#include "tools/artgen/families/figure/Figure.h"
#include "tools/artgen/families/figure/PoseFile.h"

namespace {

using namespace art;

// Room above the head for the overhead swings. The game centres the sprite at y 465, so feet
// 27 pixels below the middle stand on the field's ground line (y 350).
constexpr int kSize = 80;
constexpr Pt kFeet{37, 67};
constexpr float kBlade = 17;

struct Frame {
    std::string name;
    Pose pose;
    float sword = 0;
    bool swoosh = false;
    float swooshFrom = 0, swooshTo = 0;
    std::string fx;
};

// Each pose carries four extra words: sword angle, swoosh start, swoosh end and effect. A "-" as
// the start means no swoosh; the end is then not read, but its place must be filled to keep the
// effect at index 3.
std::vector<Frame> readFrames(const std::string& path) {
    std::vector<Frame> frames;
    for (const PoseFrame& pf : readPoseFrames(path, 4)) {
        Frame f;
        f.name = pf.name;
        f.pose = pf.pose;
        f.sword = std::stof(pf.extra[0]);
        if (pf.extra[1] != "-")
            f.swoosh = true, f.swooshFrom = std::stof(pf.extra[1]),
            f.swooshTo = std::stof(pf.extra[2]);
        f.fx = pf.extra[3];
        frames.push_back(f);
    }
    return frames;
}

Build heroBuild() {
    Build b;
    b.feet = kFeet;
    b.thigh = 8, b.shin = 7.5f, b.torso = 13, b.upperArm = 7, b.forearm = 6.5f;
    b.headRadius = 7.5f, b.limbRadius = 2.0f, b.bellyRadius = 6.5f;
    return b;
}

Look heroLook(const Palette& pal) {
    Look l;
    l.skin = pal["skin"], l.skinShade = pal["blush"], l.hair = pal["cocoa"];
    l.shirt = pal["navy"], l.shirtShade = pal["ink"], l.shirtRamp = "blue";
    l.pants = pal["tan"], l.pantsShade = pal["brown"], l.pantsRamp = "brown";
    l.shoes = pal["black"];
    l.belt = pal["cocoa"];
    l.moustache = true;
    return l;
}

// The tip is 19.5 pixels from the hand. drawSword and the effects in drawFrame share this point,
// so a change to kBlade moves them together.
Pt swordTip(Pt hand, float angle) {
    return along(hand, angle, 2.5f + kBlade);
}

void drawSword(Canvas& c, const Palette& pal, Pt hand, float angle) {
    const Pt d = direction(angle);
    // A quarter turn from d, which keeps the guard square to the blade at any angle.
    const Pt across{d.y, -d.x};
    c.thickLine(along(hand, angle, -3.0f), along(hand, angle, 1.0f), 0.9f, pal["brown"]);
    c.fillEllipse(along(hand, angle, -3.5f), 1.1f, 1.1f, pal["gold"]);
    const Pt guard = along(hand, angle, 2.0f);
    c.thickLine({guard.x - across.x * 3, guard.y - across.y * 3},
                {guard.x + across.x * 3, guard.y + across.y * 3}, 0.8f, pal["gold"]);
    const Pt base = along(hand, angle, 3.0f);
    const Pt tip = swordTip(hand, angle);
    // The thick blade stops a pixel short of the tip and the thin grey line runs on to it, which
    // gives a point.
    c.thickLine(base, along(hand, angle, 1.5f + kBlade), 1.3f, pal["steel"]);
    c.line(base, tip, pal["grey"]);
    // The edge toward the light catches it.
    const float side = across.x + across.y < 0 ? 1.0f : -1.0f;
    // For a blade pointing right, d is (1, 0), across is (0, -1) and side is 1, so the white line
    // runs one pixel above the middle. It ends two pixels before the tip to leave the point grey.
    c.line({base.x + across.x * side, base.y + across.y * side},
           {tip.x + across.x * side - d.x * 2, tip.y + across.y * side - d.y * 2}, pal["white"]);
}

Canvas drawFrame(const Palette& pal, const Frame& f, int seed) {
    const Build build = heroBuild();
    const Look look = heroLook(pal);
    const Skeleton s = pose(build, f.pose);
    Canvas c(kSize, kSize);
    // Swinging over the head or behind, the blade goes behind the body.
    const bool bladeBehind = f.sword > 185 || f.sword < -30;
    if (bladeBehind)
        outlinedLayer(c, pal, [&](Canvas& p) { drawSword(p, pal, s.frontHand, f.sword); });
    outlinedLayer(c, pal, [&](Canvas& p) { drawBackLimbs(p, look, build, s); });
    outlinedLayer(c, pal, [&](Canvas& p) { drawBody(p, pal, look, build, s); });
    // In front of the body but still under the front arm, which is drawn next and may cover the
    // grip.
    if (!bladeBehind)
        outlinedLayer(c, pal, [&](Canvas& p) { drawSword(p, pal, s.frontHand, f.sword); });
    outlinedLayer(c, pal, [&](Canvas& p) { drawFrontArm(p, look, build, s); });
    const Pt tip = swordTip(s.frontHand, f.sword);
    if (f.swoosh) {
        // Measured for each frame, since the hand's distance from the shoulder changes with the
        // pose and the swoosh has to reach the tip.
        const float radius = std::hypot(tip.x - s.shoulder.x, tip.y - s.shoulder.y);
        drawSwoosh(c, pal, s.shoulder, radius, f.swooshFrom, f.swooshTo, 7);
    }
    const float ground = kFeet.y;
    if (f.fx == "speed") drawSpeedLines(c, pal, s.hip.x - 8, s.neck.y - 4, ground - 2, seed);
    if (f.fx == "dust") drawDust(c, pal, {s.frontFoot.x + 4, ground}, seed);
    if (f.fx == "spark") drawSpark(c, pal, tip, 3);
    if (f.fx == "shock") drawShock(c, pal, {tip.x, ground});
    return c;
}

/// The hero's head and shoulders for the day strip.
Canvas portrait(const Canvas& idle, const Frame& f) {
    const Skeleton s = pose(heroBuild(), f.pose);
    // The window puts the head point ten pixels from its left and top, so a head of radius 7.5
    // keeps about two pixels free around it.
    const int left = static_cast<int>(s.head.x) - 10, top = static_cast<int>(s.head.y) - 10;
    Canvas head(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) head.set(x, y, idle.at(x + left, y + top));
    return head;
}

}  // namespace

ARTGEN_FAMILY(daddy) {
    const std::vector<Frame> frames = readFrames(art.source("daddy/poses.txt"));
    int seed = 0;
    for (const Frame& f : frames) {
        // The seed is the frame's place in the file, counted from 1, so a frame inserted in
        // poses.txt changes the seed of those after it.
        const Canvas frame = drawFrame(art.pal, f, ++seed);
        art.emit("Daddy", f.name, frame, 18.0f);
        // The portrait is made only when a frame has this name. No frame may itself be called
        // myself then, as emit throws on a name used twice.
        if (f.name == "idle_1") art.emit("Daddy", "myself", portrait(frame, f), 8.0f);
    }
}
