// SPDX-License-Identifier: MIT
#include "tools/artgen/families/figure/Figure.h"

#include <algorithm>
#include <cmath>

#include "core/MathUtil.h"
#include "tools/artgen/Shading.h"

namespace art {

namespace {

using vuxutil::Math::kDegreesToRadians;

void limb(Canvas& c, Pt a, Pt b, Pt d, float radius, Rgba colour) {
    c.thickLine(a, b, radius, colour);
    c.thickLine(b, d, radius, colour);
}

}  // namespace

// Sine gives x and cosine gives y because y grows downward: 0 gives (0, 1), 90 gives (1, 0) and
// 180 gives (0, -1).
Pt direction(float degrees) {
    return {std::sin(degrees * kDegreesToRadians), std::cos(degrees * kDegreesToRadians)};
}

Pt along(Pt from, float degrees, float length) {
    const Pt d = direction(degrees);
    return {from.x + d.x * length, from.y + d.y * length};
}

Skeleton pose(const Build& b, const Pose& p) {
    Skeleton s;
    s.lean = p.lean;
    // The hip sits as high as the longer leg reaches, so bent knees lower the body.
    auto drop = [&](float leg, float knee) {
        // A knee bend is subtracted, so a positive one swings the shin backward, while elbows are
        // added. With thigh and shin 6, a straight leg drops 12 and one with the knee at 90 drops
        // only 6.
        return direction(leg).y * b.thigh + direction(leg - knee).y * b.shin;
    };
    const float reach = std::max(drop(p.backLeg, p.backKnee), drop(p.frontLeg, p.frontKnee));
    // The foot of the longer leg lands exactly on the feet line plus the pose's y offset; the
    // other foot hangs at or above it.
    s.hip = {b.feet.x + p.x, b.feet.y + p.y - reach};
    s.neck = along(s.hip, 180 - p.lean, b.torso);
    // The head follows only 60% of the lean: a torso tilted 20 degrees tilts the neck by 12.
    s.head = along(s.neck, 180 - p.lean * 0.6f, b.headRadius * 0.9f);
    s.shoulder = along(s.hip, 180 - p.lean, b.torso - 2);
    s.backElbow = along({s.shoulder.x - 1, s.shoulder.y}, p.backArm, b.upperArm);
    s.backHand = along(s.backElbow, p.backArm + p.backElbow, b.forearm);
    s.frontElbow = along(s.shoulder, p.frontArm, b.upperArm);
    s.frontHand = along(s.frontElbow, p.frontArm + p.frontElbow, b.forearm);
    s.backKnee = along({s.hip.x - 1, s.hip.y}, p.backLeg, b.thigh);
    s.backFoot = along(s.backKnee, p.backLeg - p.backKnee, b.shin);
    s.frontKnee = along({s.hip.x + 1, s.hip.y}, p.frontLeg, b.thigh);
    s.frontFoot = along(s.frontKnee, p.frontLeg - p.frontKnee, b.shin);
    return s;
}

void drawBackLimbs(Canvas& c, const Look& look, const Build& b, const Skeleton& s) {
    // Passing the elbow twice makes limb() draw the forearm alone. The slightly wider sleeve comes
    // next and covers the joint.
    limb(c, s.backElbow, s.backElbow, s.backHand, b.limbRadius, look.skinShade);
    c.thickLine({s.shoulder.x - 1, s.shoulder.y}, s.backElbow, b.limbRadius + 0.3f,
                look.shirtShade);
    limb(c, {s.hip.x - 1, s.hip.y}, s.backKnee, s.backFoot, b.limbRadius + 0.2f, look.pantsShade);
    c.fillEllipse({s.backFoot.x + 1.2f, s.backFoot.y - 0.6f}, 2.4f, 1.4f, look.shoes);
}

void drawBody(Canvas& c, const Palette& pal, const Look& look, const Build& b, const Skeleton& s) {
    // Front leg and shoe.
    limb(c, {s.hip.x + 1, s.hip.y}, s.frontKnee, s.frontFoot, b.limbRadius + 0.2f, look.pants);
    c.fillEllipse({s.frontFoot.x + 1.4f, s.frontFoot.y - 0.6f}, 2.6f, 1.5f, look.shoes);
    // Torso: chest and a round belly, the shirt ending in a belt.
    const Pt mid = along(s.hip, 180 - s.lean, b.torso * 0.45f);
    c.thickLine(along(s.hip, 180 - s.lean, b.bellyRadius * 0.6f), s.neck, b.bellyRadius * 0.75f,
                look.shirt);
    c.fillEllipse({mid.x + 1.0f, mid.y + 0.5f}, b.bellyRadius, b.bellyRadius * 1.05f, look.shirt);
    c.fillEllipse({s.hip.x, s.hip.y - 0.5f}, b.bellyRadius * 0.85f, 2.2f, look.pants);
    if (!look.belt.clear()) {
        // The buckle sits halfway along the front half: a belly radius of 5 gives a half-width of
        // 4 and a buckle 2 pixels right of the hip.
        const float w = b.bellyRadius * 0.8f;
        c.thickLine({s.hip.x - w, s.hip.y - 2}, {s.hip.x + w, s.hip.y - 2}, 0.6f, look.belt);
        c.set(static_cast<int>(s.hip.x + w * 0.5f), static_cast<int>(s.hip.y - 2), pal["gold"]);
    }
    const Ramp& shirtRamp = pal.ramp(look.shirtRamp);
    shadeRegion(c, look.shirt, shirtRamp, 1, 2);
    // Head: skin, then hair over the top and back.
    const Pt h = s.head;
    const float r = b.headRadius;
    c.fillEllipse(h, r, r * 0.95f, look.skin);
    for (int y = static_cast<int>(h.y - r - 1); y <= static_cast<int>(h.y + r); ++y)
        for (int x = static_cast<int>(h.x - r - 1); x <= static_cast<int>(h.x + r + 1); ++x) {
            // The hair ellipse is 0.4 larger than the skull and raised by 0.4, so hair stands
            // slightly proud of the skin.
            if (!insideEllipse(x, y, {h.x, h.y - 0.4f}, r + 0.4f, r * 0.95f + 0.4f)) continue;
            const float fx = static_cast<float>(x) + 0.5f - h.x,
                        fy = static_cast<float>(y) + 0.5f - h.y;
            const bool top = fy < -r * 0.35f + fx * 0.12f;
            // Hair at the back starts 0.2 radii left of centre. With a radius of 6.5, short hair
            // ends about 0.3 pixels below the centre and long hair about 5.9.
            const bool back = fx < -r * 0.2f && fy < (look.longHair ? r * 0.9f : r * 0.05f);
            if (top || back) c.set(x, y, look.hair);
        }
    // Shade the face before the features, so that they leave no rims of light round them.
    shadeRegion(c, look.skin, pal.ramp("skin"), 1, 1);
    // Ear, eye, brow, nose, mouth.
    const int hx = static_cast<int>(std::floor(h.x)), hy = static_cast<int>(std::floor(h.y));
    // The face looks right, so the ear lies left of centre and the other features right of it, at
    // whole-pixel offsets that mostly do not scale with the head.
    c.set(hx - 1, hy + 1, look.skinShade);
    c.set(hx - 1, hy, look.skinShade);
    c.set(hx + 3, hy, pal["black"]);
    c.set(hx + 3, hy + 1, pal["black"]);
    c.set(hx + 2, hy - 2, look.hair);
    c.set(hx + 3, hy - 2, look.hair);
    c.set(hx + static_cast<int>(r), hy + 1, look.skinShade);
    if (look.moustache) {
        for (int x = hx + 2; x <= hx + static_cast<int>(r); ++x) c.set(x, hy + 3, look.hair);
        c.set(hx + 1, hy + 4, look.hair);
        c.set(hx + 2, hy + 4, look.hair);
    } else {
        c.set(hx + 4, hy + 3, look.skinShade);
    }
}

void drawFrontArm(Canvas& c, const Look& look, const Build& b, const Skeleton& s) {
    // The forearm comes before the sleeve so that the shirt's edge covers the elbow.
    c.thickLine(s.frontElbow, s.frontHand, b.limbRadius, look.skin);
    c.thickLine(s.shoulder, s.frontElbow, b.limbRadius + 0.3f, look.shirt);
    c.fillEllipse(s.frontHand, b.limbRadius + 0.5f, b.limbRadius + 0.5f, look.skin);
}

void drawSwoosh(Canvas& c, const Palette& pal, Pt centre, float radius, float from, float to,
                float thickness) {
    const float lo = std::min(from, to), hi = std::max(from, to);
    const bool forward = to > from;  // the trail is thick at the leading end
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre.x;
            const float dy = static_cast<float>(y) + 0.5f - centre.y;
            // The angle is moved by whole turns into the sweep: for 170 to 200, a pixel at -170
            // becomes 190 and is kept.
            float a = std::atan2(dx, dy) / kDegreesToRadians;  // same convention as the limbs
            while (a < lo) a += 360;
            while (a > hi + 360) a -= 360;
            if (a > hi) continue;
            // The floor of 1 avoids dividing by zero when both angles are equal.
            const float t = (a - lo) / std::max(1.0f, hi - lo);
            const float lead = forward ? t : 1 - t;
            // The width grows from a fifth to the full thickness: with thickness 4, from 0.8 at
            // the tail to 4 at the leading end.
            const float width = thickness * (0.2f + 0.8f * lead);
            const float d = std::hypot(dx, dy);
            if (d > radius + 0.5f || d < radius - width) continue;
            if (c.opaque(x, y)) continue;
            // A white blade of air with a blue inner rim, so that it shows against the sky.
            if (lead < 0.4f && bayer(x, y) > lead / 0.4f) continue;
            // The blue rim needs a width above 1.5, so the thin tail stays white.
            const bool inner = d < radius - width + 1.2f && width > 1.5f;
            c.set(x, y, inner ? pal["blue"] : pal["white"]);
        }
}

}  // namespace art
