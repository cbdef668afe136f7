// SPDX-License-Identifier: MIT
// The five friends: portraits, idle and cast frames, from the poses in assets/art/friends/poses.txt
// on the same jointed figure as the hero, each with his own outfit and tool.

// artgen uses: tools/artgen/families/figure

#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/artgen/Registry.h"
#include "tools/artgen/Shading.h"
#include "tools/artgen/families/figure/Effects.h"
#include "tools/artgen/families/figure/Figure.h"
#include "tools/artgen/families/figure/PoseFile.h"

namespace {

using namespace art;

// The game centres a friend at y 429 at scale 20: feet 17 pixels below the middle stand on the
// ground line.
constexpr int kSize = 40;
constexpr Pt kFeet{19, 37};

// A straight leg is 9.5 long, so the neutral hip is at y 27.5, the neck at 19 and the head centre
// near 14.3. The skull's top is then near 9.4, which leaves the rows above it for hats and the
// propeller.
Build friendBuild() {
    Build b;
    b.feet = kFeet;
    b.thigh = 5, b.shin = 4.5f, b.torso = 8.5f, b.upperArm = 4.5f, b.forearm = 4;
    b.headRadius = 5.2f, b.limbRadius = 1.4f, b.bellyRadius = 4.0f;
    return b;
}

Look friendLook(const Palette& pal, int who) {
    Look l;
    l.skin = pal["skin"], l.skinShade = pal["blush"], l.shoes = pal["cocoa"];
    // Takes colour names for the palette, except `ramp`, which is stored as a name and looked up
    // by drawBody(). Skin and shoes are set beforehand, so a case may still replace them after the
    // call.
    auto dress = [&](const char* shirt, const char* shirtShade, const char* ramp, const char* pants,
                     const char* pantsShade, const char* hair) {
        l.shirt = pal[shirt], l.shirtShade = pal[shirtShade], l.shirtRamp = ramp;
        l.pants = pal[pants], l.pantsShade = pal[pantsShade], l.hair = pal[hair];
    };
    switch (who) {
        case 1:
            // Hair shares the shirt's leaf colour and is long, so drawBody() paints it as a hood
            // down the back of the head; drawHeadwear() adds the point.
            dress("leaf", "forest", "green", "brown", "cocoa", "leaf"), l.longHair = true;
            break;
        case 2:
            dress("gold", "rust", "yellow", "navy", "ink", "orange");
            break;
        case 3:
            dress("orange", "rust", "orange", "navy", "ink", "cocoa"), l.moustache = true;
            break;
        case 4:
            // White hair and moustache under the top hat.
            dress("ink", "black", "mono", "ink", "black", "white");
            l.moustache = true, l.shoes = pal["black"];
            break;
        // Serves friend 5, since the family's loop rejects numbers outside 1 to 5 before drawing.
        default:
            dress("brown", "cocoa", "brown", "tan", "brown", "cocoa");
            break;
    }
    return l;
}

// Must run after drawBody() on the same canvas: it paints over the finished head and shirt, and
// shares their outline. Positions follow the head centre and radius, so headwear moves with the
// pose.
void drawHeadwear(Canvas& c, const Palette& pal, int who, const Build& b, const Skeleton& s) {
    const Pt h = s.head;
    const float r = b.headRadius;
    if (who == 1) {
        // The hood's point.
        c.fillPolygon({{h.x - r * 0.4f, h.y - r * 0.8f},
                       {h.x - r * 1.6f, h.y - r * 0.2f},
                       {h.x - r * 0.8f, h.y + r * 0.2f}},
                      pal["leaf"]);
    } else if (who == 2) {
        // Three single pixels at offsets -2, 0 and 2 make the tufts, one row above the top of the
        // skull.
        for (int i = 0; i < 3; ++i)
            c.set(static_cast<int>(h.x) - 2 + i * 2, static_cast<int>(h.y - r) - 1, pal["orange"]);
    } else if (who == 3) {
        // The dome is a full ellipse with its lower part cleared. That is done on a canvas of its
        // own, because clearing on `c` would wipe out the face and body.
        Canvas helmet(c.width(), c.height());
        helmet.fillEllipse({h.x, h.y - r * 0.2f}, r + 1.0f, r * 0.95f, pal["gold"]);
        helmet.fillRect(0, static_cast<int>(h.y - r * 0.2f), c.width(), c.height(), kClear);
        shadeRegion(helmet, pal["gold"], pal.ramp("yellow"), 1, 1);
        c.blit(helmet, 0, 0);
        c.line({h.x - r - 1.5f, h.y - r * 0.2f}, {h.x + r + 1.5f, h.y - r * 0.2f}, pal["rust"]);
        c.fillEllipse({h.x + r * 0.55f, h.y - r * 0.65f}, 1.3f, 1.3f, pal["white"]);
        c.set(static_cast<int>(h.x + r * 0.55f), static_cast<int>(h.y - r * 0.65f), pal["lemon"]);
    } else if (who == 4) {
        const float brim = h.y - r * 0.55f;
        c.fillRect(static_cast<int>(h.x - r - 1), static_cast<int>(brim),
                   static_cast<int>(2 * r + 3), 1, pal["black"]);
        c.fillRect(static_cast<int>(h.x - r * 0.65f), static_cast<int>(brim - r * 1.3f),
                   static_cast<int>(r * 1.4f), static_cast<int>(r * 1.3f), pal["ink"]);
        c.fillRect(static_cast<int>(h.x - r * 0.65f), static_cast<int>(brim - 2),
                   static_cast<int>(r * 1.4f), 1, pal["red"]);
        // A white shirt front and a red bow tie under the chin.
        const Pt n{s.neck.x + 1, s.neck.y + 2};
        // This belongs here and not under the headwear's layer order by chance: it has to cover
        // the shirt that drawBody() has already shaded.
        c.fillPolygon({{n.x - 1.5f, n.y}, {n.x + 1.5f, n.y}, {n.x, n.y + 4}}, pal["white"]);
        c.fillRect(static_cast<int>(n.x) - 1, static_cast<int>(n.y), 3, 1, pal["red"]);
        // A monocle on the eye.
        c.set(static_cast<int>(h.x) + 4, static_cast<int>(h.y) - 1, pal["gold"]);
        // The eye fills two rows at column +3, so gold pixels one column further on, above and
        // below those rows, frame it.
        c.set(static_cast<int>(h.x) + 4, static_cast<int>(h.y) + 2, pal["gold"]);
    } else {
        // Cut from an ellipse on a separate canvas like the helmet, but higher up, so the face
        // stays free.
        Canvas cap(c.width(), c.height());
        cap.fillEllipse({h.x, h.y - r * 0.25f}, r + 0.6f, r * 0.9f, pal["red"]);
        cap.fillRect(0, static_cast<int>(h.y - r * 0.3f), c.width(), c.height(), kClear);
        shadeRegion(cap, pal["red"], pal.ramp("red"), 1, 1);
        c.blit(cap, 0, 0);
        // Goggles on the forehead.
        c.line({h.x - r, h.y - r * 0.3f}, {h.x + r, h.y - r * 0.3f}, pal["cocoa"]);
        c.fillRect(static_cast<int>(h.x + r * 0.3f), static_cast<int>(h.y - r * 0.45f) - 1, 3, 2,
                   pal["blue"]);
        c.set(static_cast<int>(h.x + r * 0.3f), static_cast<int>(h.y - r * 0.45f) - 1,
              pal["white"]);
    }
}

// Fakes the spin by changing the half-width of the blades through four steps; phase 6 gives step
// 2, a half-width of 0.5, seen nearly end on. The phase must not be negative because it selects an
// array entry.
void drawPropeller(Canvas& c, const Palette& pal, const Build& b, const Skeleton& s, int phase) {
    const Pt top{s.head.x, s.head.y - b.headRadius * 1.05f};
    c.line({top.x, top.y}, {top.x, top.y - 2}, pal["ink"]);
    const float spans[] = {4.5f, 2.5f, 0.5f, 2.5f};
    const float w = spans[phase % 4];
    c.thickLine({top.x - w, top.y - 2.5f}, {top.x, top.y - 2.5f}, 0.6f, pal["lemon"]);
    c.thickLine({top.x, top.y - 2.5f}, {top.x + w, top.y - 2.5f}, 0.6f,
                phase % 2 ? pal["gold"] : pal["lemon"]);
    c.set(static_cast<int>(top.x), static_cast<int>(top.y - 3), pal["red"]);
}

// Gives a point on the bow for t from -1 to 1, with the hand at 0. The squared term bends both
// ends back from the aim: at angle 90 and t = 1 the tip is 6.5 above the hand and about 2.9 behind
// it.
Pt bowPoint(Pt hand, float angle, float t) {
    const Pt d = direction(angle), across{d.y, -d.x};
    const float reach = 6.5f;
    return {hand.x + across.x * t * reach - d.x * reach * 0.45f * t * t,
            hand.y + across.y * t * reach - d.y * reach * 0.45f * t * t};
}

void drawArrow(Canvas& c, const Palette& pal, Pt tail, float angle, float length) {
    const Pt tip = along(tail, angle, length);
    c.line(tail, tip, pal["brown"]);
    c.set(static_cast<int>(tip.x), static_cast<int>(tip.y), pal["steel"]);
    // The barbs and the red feathers are set one pixel above and below the shaft, not across its
    // angle, which suits arrows flying close to level.
    const Pt head = along(tail, angle, length - 1);
    c.set(static_cast<int>(head.x), static_cast<int>(head.y) - 1, pal["steel"]);
    c.set(static_cast<int>(head.x), static_cast<int>(head.y) + 1, pal["steel"]);
    c.set(static_cast<int>(tail.x), static_cast<int>(tail.y) - 1, pal["red"]);
    c.set(static_cast<int>(tail.x), static_cast<int>(tail.y) + 1, pal["red"]);
}

// Places the tool by the front hand and the given angle. Friends 4 and 5 match no branch, so
// nothing is drawn for them.
void drawTool(Canvas& c, const Palette& pal, int who, const Skeleton& s, float angle,
              const std::string& fx) {
    const Pt hand = s.frontHand;
    if (who == 1) {
        Pt last = bowPoint(hand, angle, -1);
        // The bound lies just above 1 because repeated steps of 0.1 gather rounding error, and the
        // last piece must still reach the tip.
        for (float t = -0.9f; t <= 1.001f; t += 0.1f) {
            const Pt p = bowPoint(hand, angle, t);
            c.thickLine(last, p, 0.6f, pal["brown"]);
            last = p;
        }
        const Pt a = bowPoint(hand, angle, -1), b = bowPoint(hand, angle, 1);
        const bool drawn = fx == "nock" || fx == "draw";
        // While nocking or drawing, the string runs through the back hand; otherwise it passes
        // through the midpoint of the two tips and is straight.
        const Pt pull = drawn ? s.backHand : Pt{(a.x + b.x) / 2, (a.y + b.y) / 2};
        c.line(a, pull, pal["white"]);
        c.line(pull, b, pal["white"]);
        // The extra 4 lets the arrow reach past the bow: with the hands 6 pixels apart it is 10
        // long.
        if (drawn) drawArrow(c, pal, pull, angle, std::hypot(hand.x - pull.x, hand.y - pull.y) + 4);
    } else if (who == 2) {
        c.thickLine(along(hand, angle, -3), along(hand, angle, 9), 0.6f, pal["tan"]);
        // `across` is the aim turned by a quarter turn, so the tines keep their spacing at any
        // angle.
        const Pt end = along(hand, angle, 9), across{direction(angle).y, -direction(angle).x};
        for (float k : {-1.5f, 0.0f, 1.5f})
            c.line({end.x + across.x * k, end.y + across.y * k},
                   along({end.x + across.x * k, end.y + across.y * k}, angle, 3), pal["steel"]);
        c.line({end.x - across.x * 1.5f, end.y - across.y * 1.5f},
               {end.x + across.x * 1.5f, end.y + across.y * 1.5f}, pal["steel"]);
    } else if (who == 3) {
        c.thickLine(along(hand, angle, -2), along(hand, angle, 10), 0.6f, pal["brown"]);
        const Pt end = along(hand, angle, 10), d = direction(angle), across{d.y, -d.x};
        // Both steel arms start 5 pixels to the side and 2 back from the end, which gives the head
        // its shallow curve.
        c.thickLine({end.x - across.x * 5 - d.x * 2, end.y - across.y * 5 - d.y * 2}, end, 0.7f,
                    pal["steel"]);
        c.thickLine(end, {end.x + across.x * 5 - d.x * 2, end.y + across.y * 5 - d.y * 2}, 0.7f,
                    pal["steel"]);
    }
}

// `width` is half the visible width. The floor of 0.6 keeps a coin seen edge on from vanishing,
// and the larger rust ellipse beneath shows as a rim.
void drawCoin(Canvas& c, const Palette& pal, Pt at, float width) {
    c.fillEllipse(at, std::max(0.6f, width) + 0.7f, 2.4f, pal["rust"]);
    c.fillEllipse(at, std::max(0.6f, width), 1.7f, pal["gold"]);
    c.set(static_cast<int>(at.x), static_cast<int>(at.y) - 1, pal["lemon"]);
}

// Each word is tested on its own, and a word that matches nothing draws nothing here. "nock" and
// "draw", for instance, act only in drawTool().
void drawFx(Canvas& c, const Palette& pal, const Build& b, const Skeleton& s, const std::string& fx,
            int seed) {
    const Pt hand = s.frontHand;
    if (fx == "arrow") drawArrow(c, pal, {hand.x + 3, hand.y}, 90, 9);
    if (fx == "far") {
        drawArrow(c, pal, {hand.x + 10, hand.y}, 90, 9);
        c.line({hand.x + 2, hand.y - 1}, {hand.x + 8, hand.y - 1}, pal["white"]);
    }
    // The spark lies 13 pixels level with the hand, one beyond the 12 that a level fork reaches.
    if (fx == "poke") drawSpark(c, pal, along(hand, 90, 13), 2);
    if (fx == "sweat") {
        const Pt at{s.head.x - b.headRadius - 1, s.head.y - b.headRadius * 0.6f};
        c.fillEllipse({at.x, at.y + 1}, 1.1f, 1.4f, pal["blue"]);
        c.set(static_cast<int>(at.x), static_cast<int>(at.y) - 1, pal["blue"]);
        c.set(static_cast<int>(at.x), static_cast<int>(at.y) + 1, pal["white"]);
    }
    // Only x follows the hand; y is tied to the ground line so that the spark stays there whatever
    // the pose.
    if (fx == "spark") drawSpark(c, pal, {along(hand, 35, 10).x + 2, kFeet.y - 1}, 3);
    if (fx == "coins")
        for (int i = 0; i < 3; ++i)
            drawCoin(c, pal,
                     {hand.x + 6 + static_cast<float>(i) * 4,
                      kFeet.y - 6 - static_cast<float>(i % 2) * 4},
                     1.4f);
    // Accepts coin0 to coin7. The word "coins" has the same length and prefix, but its last letter
    // is no digit, so it stays with the branch above.
    if (fx.rfind("coin", 0) == 0 && fx.size() == 5 && fx[4] >= '0' && fx[4] <= '7') {
        const int k = fx[4] - '0';
        const float heights[] = {2, 5, 7, 8, 8, 7, 5, 2};
        // Each step turns the coin by about 45 degrees: step 0 shows the full 1.7, step 2 almost
        // nothing, which drawCoin() raises to 0.6.
        drawCoin(c, pal, {hand.x + 1, hand.y - 2 - heights[k]},
                 1.7f * std::fabs(std::cos(static_cast<float>(k) * 0.785f)));
    }
    if (fx.rfind("toss", 0) == 0) {
        const int k = fx[4] - '0';
        for (int i = 0; i < 3; ++i) {
            const float t = static_cast<float>(k) * 0.12f + static_cast<float>(i) * 0.13f;
            // The coins share one arc, each 0.13 further along than the one before. Step 3 puts
            // the last at t = 0.62, about 15.6 pixels right of the hand and 6.6 above it.
            drawCoin(c, pal, {hand.x + 2 + t * 22, hand.y - 2 - t * 26 + t * t * 30},
                     1.0f + static_cast<float>((k + i) % 2) * 0.7f);
        }
    }
    if (fx == "dive") drawSpeedLines(c, pal, s.hip.x - 4, s.neck.y - 2, s.hip.y + 4, seed);
}

// Builds one frame from back to front: limbs behind, body with headwear, tool, front arm, then
// effects. Each layer is outlined before it covers the earlier ones, so changing the order changes
// what hides what.
Canvas drawFrame(const Palette& pal, const PoseFrame& f, int who, int seed) {
    const Build build = friendBuild();
    const Look look = friendLook(pal, who);
    const Skeleton s = pose(build, f.pose);
    // The first extra word is the tool's angle, or "-" for no tool; the second names the effect.
    // Both must exist, which holds because the poses are read with two extra words.
    const std::string& toolWord = f.extra[0];
    const std::string& fx = f.extra[1];
    Canvas c(kSize, kSize);
    // An angle past 185 points up and backward, so friend 3's tool goes behind the body. The "-"
    // test comes first because std::stof throws on a word that is no number.
    const bool toolBehind = who == 3 && toolWord != "-" && std::stof(toolWord) > 185;
    if (toolBehind)
        outlinedLayer(c, pal,
                      [&](Canvas& p) { drawTool(p, pal, who, s, std::stof(toolWord), fx); });
    outlinedLayer(c, pal, [&](Canvas& p) { drawBackLimbs(p, look, build, s); });
    outlinedLayer(c, pal, [&](Canvas& p) {
        drawBody(p, pal, look, build, s);
        drawHeadwear(p, pal, who, build, s);
        // In a dive the seed sets the blade phase, so successive dive frames show the propeller
        // turning; otherwise the digit after "prop" sets it.
        if (fx.rfind("prop", 0) == 0 || fx == "dive")
            drawPropeller(p, pal, build, s, fx == "dive" ? seed : fx[4] - '0');
    });
    if (!toolBehind && toolWord != "-")
        outlinedLayer(c, pal,
                      [&](Canvas& p) { drawTool(p, pal, who, s, std::stof(toolWord), fx); });
    outlinedLayer(c, pal, [&](Canvas& p) { drawFrontArm(p, look, build, s); });
    // Effects go straight onto the finished frame, so they get no black outline and lie over the
    // figure.
    drawFx(c, pal, build, s, fx, seed);
    return c;
}

}  // namespace

ARTGEN_FAMILY(friends) {
    // The seed counts frames through the file. Inserting a line therefore shifts the seed of each
    // later frame, and with it the speed lines and propeller of later dives.
    int seed = 0;
    for (const PoseFrame& f : readPoseFrames(art.source("friends/poses.txt"), 2)) {
        // friend_<who>_<idle|cast>_<i>
        const int who = f.name.size() > 7 ? f.name[7] - '0' : 0;
        if (who < 1 || who > 5)
            throw std::runtime_error("friend frame " + f.name + " names no friend 1 to 5");
        const Canvas frame = drawFrame(art.pal, f, who, ++seed);
        // The frame named with "_idle_0" is emitted a second time below, as the portrait at the
        // smaller scale of 12.
        art.emit("Friends", f.name, frame, 20.0f);
        // The portrait in the menus is the friend standing at ease.
        if (f.name.find("_idle_0") != std::string::npos)
            art.emit("Friends", "friend_" + std::to_string(who), frame, 12.0f);
    }
}
