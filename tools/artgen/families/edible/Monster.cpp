// SPDX-License-Identifier: MIT
#include "tools/artgen/families/edible/Monster.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/artgen/families/edible/Face.h"
#include "tools/artgen/families/edible/Kinds.h"

namespace art {

namespace {

// Side of the working canvases in pixels, larger than either output image so that a drawing too
// big for its image can still be measured.
constexpr int kWork = 160;
// Pixel of the body's middle. At 27 pixels a unit it leaves about 3.5 units above for headgear and
// 2.4 below.
constexpr Pt kOrigin{80, 96};

// Both ends are included, so a width is right - left + 1. The starting values are inside out: the
// first opaque pixel sets all four sides, and an untouched box counts as empty.
struct Box {
    int left = kWork, top = kWork, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

Box bounds(const Canvas& c) {
    Box b;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.opaque(x, y))
                b.left = std::min(b.left, x), b.right = std::max(b.right, x),
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
    return b;
}

// The layer is taken by value, so the outline goes on a copy. Outlining before the blit gives each
// layer its own black edge, even where it lies over another layer.
void outlined(Canvas& target, Canvas layer, const Palette& pal) {
    layer.outline(pal["black"]);
    target.blit(layer, 0, 0);
}

// Little legs under the body.
void feet(Painter& p, const Canvas& body, const Box& box, bool mob) {
    // Under the lowest part of the body, wherever that is.
    int left = box.right, right = box.left;
    // left and right start swapped and move apart to the outermost opaque pixels of the bottom
    // row.
    for (int x = box.left; x <= box.right; ++x)
        if (body.opaque(x, box.bottom)) left = std::min(left, x), right = std::max(right, x);
    // The half pixel aims at pixel centres: a bottom row opaque from 53 to 106 gives 79.5 + 0.5 -
    // 80 = 0. At 27 pixels a unit, apart is then 53 / 27 * 0.3, about 0.59.
    const float middle = (static_cast<float>(left + right) / 2 + 0.5f - kOrigin.x) / p.unit();
    const float apart = std::max(0.3f, static_cast<float>(right - left) / p.unit() * 0.3f);
    const float bottom = (static_cast<float>(box.bottom) - kOrigin.y) / p.unit();
    const std::string colour = mob ? "mono:1" : "brown:0";
    for (float s : {-1.0f, 1.0f}) {
        const float x = middle + s * apart;
        p.bar(x, bottom - 0.1f, x + s * 0.05f, bottom + 0.2f, mob ? 0.09f : 0.1f, colour);
        p.disc(x + s * 0.05f - 0.08f, bottom + 0.25f, mob ? 0.2f : 0.22f, mob ? 0.1f : 0.12f,
               colour);
    }
}

/// The body's first opaque pixel in a row, from the left or the right (the middle if none).
float edgeAt(const Canvas& body, const Box& box, int row, bool fromLeft, float unit) {
    for (int i = 0; i <= box.right - box.left; ++i) {
        const int x = fromLeft ? box.left + i : box.right - i;
        if (body.opaque(x, row)) return (static_cast<float>(x) + 0.5f - kOrigin.x) / unit;
    }
    return (static_cast<float>(box.left + box.right) / 2 - kOrigin.x) / unit;
}

// Stubby arms from the body's sides; the mob holds a fork up on the side facing the hero.
void arms(Painter& p, const Canvas& bodyArt, const Box& body, float faceY, bool mob, int index) {
    // A face at 0.6 would put the arms at 0.85; the limit keeps them at 0.7.
    const float y = std::min(faceY + 0.25f, 0.7f);
    const int row = static_cast<int>(p.at(0, y).y);
    // The arms start on the body's outline, not over its face.
    const float left = edgeAt(bodyArt, body, row, true, p.unit()) - 0.05f;
    const float right = edgeAt(bodyArt, body, row, false, p.unit()) + 0.05f;
    const std::string limb = mob ? "mono:1" : "brown:0";
    const float r = mob ? 0.07f : 0.09f;
    p.bar(left, y, left - 0.3f, y - 0.3f, r, limb);
    p.ball(left - 0.32f, y - 0.33f, 0.14f, 0.14f, "grey:3");
    p.bar(right, y, right + 0.28f, y + 0.2f, r, limb);
    p.ball(right + 0.3f, y + 0.22f, 0.14f, 0.14f, "grey:3");
    if (!mob) return;
    // The weapon lines up with the left hand, which was drawn at this same x.
    const float hx = left - 0.32f;
    if (index % 3 == 0) {
        // A knife.
        p.shape({{hx - 0.06f, y - 0.45f},
                 {hx + 0.1f, y - 0.45f},
                 {hx + 0.08f, y - 1.25f},
                 {hx - 0.1f, y - 0.9f}},
                "grey:2");
        p.bar(hx, y - 0.2f, hx, y - 0.45f, 0.06f, "brown:1");
    } else {
        // A fork.
        p.bar(hx, y + 0.2f, hx, y - 0.75f, 0.05f, "grey:2");
        p.bar(hx - 0.18f, y - 0.75f, hx + 0.18f, y - 0.75f, 0.05f, "grey:2");
        for (float t : {-0.18f, 0.0f, 0.18f})
            p.bar(hx + t, y - 0.75f, hx + t, y - 1.1f, 0.04f, "grey:2");
    }
}

// A hat for the foods of the late days, one of six by index.
void foodHat(Painter& p, float top, int index) {
    // Several parts reach below y, such as y + 0.12, so that the hat overlaps the body and leaves
    // no gap.
    const float y = top;
    switch (index % 6) {
        case 0:  // chef's hat
            p.shape(
                {{-0.32f, y + 0.12f}, {0.32f, y + 0.12f}, {0.3f, y - 0.25f}, {-0.3f, y - 0.25f}},
                "grey:3");
            for (float x : {-0.28f, 0.0f, 0.28f}) p.ball(x, y - 0.38f, 0.24f, 0.22f, "grey:3");
            break;
        case 1:  // party hat
            p.shape({{-0.3f, y + 0.1f}, {0.3f, y + 0.1f}, {0.05f, y - 0.75f}}, "blue:2");
            p.line(-0.2f, y - 0.1f, 0.2f, y - 0.2f, "lemon");
            p.ball(0.05f, y - 0.8f, 0.1f, 0.1f, "yellow:2");
            break;
        case 2:  // bow
            p.shape({{0, y}, {-0.45f, y - 0.25f}, {-0.45f, y + 0.2f}}, "magenta:2");
            p.shape({{0, y}, {0.45f, y - 0.25f}, {0.45f, y + 0.2f}}, "magenta:2");
            p.ball(0, y, 0.1f, 0.1f, "magenta:1");
            break;
        case 3:  // top hat
            p.shape(
                {{-0.45f, y + 0.05f}, {0.45f, y + 0.05f}, {0.45f, y - 0.07f}, {-0.45f, y - 0.07f}},
                "mono:1");
            p.shape(
                {{-0.26f, y - 0.05f}, {0.26f, y - 0.05f}, {0.26f, y - 0.6f}, {-0.26f, y - 0.6f}},
                "mono:1");
            p.line(-0.26f, y - 0.15f, 0.26f, y - 0.15f, "red");
            break;
        case 4:  // beanie with a bobble
            p.halfBall(0, y + 0.05f, 0.42f, 0.3f, "red:1", y + 0.12f, true);
            p.ball(0, y - 0.3f, 0.12f, 0.12f, "grey:3");
            break;
        default:  // little crown of leaves
            for (float x : {-0.25f, 0.0f, 0.25f})
                p.shape({{x - 0.12f, y + 0.1f}, {x, y - 0.35f}, {x + 0.12f, y + 0.1f}}, "green:2");
            break;
    }
}

// What the mob wears on its head, by index.
void mobHeadgear(Painter& p, float top, int index) {
    // The index passed in already has the tier added, so the cycle jumps at each new tier: food 25
    // gives 25 % 4 = 1, the crown, and food 26 gives 27 % 4 = 3, the bandana.
    const float y = top + 0.1f;
    switch (index % 4) {
        case 0:  // horns
            for (float s : {-1.0f, 1.0f})
                p.shape({{s * 0.25f, y + 0.1f}, {s * 0.6f, y + 0.05f}, {s * 0.75f, y - 0.55f}},
                        "brown:4");
            break;
        case 1:  // crown
            p.shape({{-0.45f, y + 0.05f},
                     {-0.45f, y - 0.4f},
                     {-0.22f, y - 0.2f},
                     {0, y - 0.5f},
                     {0.22f, y - 0.2f},
                     {0.45f, y - 0.4f},
                     {0.45f, y + 0.05f}},
                    "yellow:1");
            p.dot(0, y - 0.12f, "red");
            p.dot(-0.3f, y - 0.1f, "blue");
            p.dot(0.3f, y - 0.1f, "blue");
            break;
        case 2:  // spiked helmet
            p.halfBall(0, y + 0.05f, 0.5f, 0.3f, "grey:1", y + 0.12f, true);
            p.shape({{-0.08f, y - 0.2f}, {0.08f, y - 0.2f}, {0, y - 0.55f}}, "grey:2");
            break;
        default:  // bandana with knotted ends
            p.shape({{-0.5f, y + 0.1f}, {0.5f, y + 0.1f}, {0.45f, y - 0.12f}, {-0.45f, y - 0.12f}},
                    "red:0");
            p.shape({{0.45f, y}, {0.8f, y - 0.2f}, {0.75f, y + 0.2f}}, "red:0");
            break;
    }
}

// Widens from 0.55 to 1.05 on each side on the way down, so its edges show beside a narrower body
// in front of it.
void cape(Painter& p, const Box& body, int index) {
    const float top = (static_cast<float>(body.top) - kOrigin.y) / p.unit() + 0.35f;
    p.shape({{-0.55f, top}, {0.55f, top}, {1.05f, 1.05f}, {-1.05f, 1.05f}},
            index % 2 ? "magenta:0" : "red:0");
}

void flames(Painter& p, const Box& body, int index) {
    const float left = (static_cast<float>(body.left) - kOrigin.x) / p.unit();
    const float right = (static_cast<float>(body.right) - kOrigin.x) / p.unit();
    const float top = (static_cast<float>(body.top) - kOrigin.y) / p.unit();
    // With 5 to 7 flames, n - 1 is never zero and t runs from 0 at the left flame to 1 at the
    // right.
    const int n = 5 + index % 3;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float x = left - 0.1f + (right - left + 0.2f) * t;
        // The sine gives uneven heights from 0.35 to 0.6 that are the same each time an index is
        // drawn.
        const float h = 0.35f + 0.25f * std::fabs(std::sin(static_cast<float>(i * 7 + index)));
        // The bases form an arch, 0.45 below the body's top in the middle and 0.9 below it at both
        // ends.
        const float base = top + 0.45f + std::fabs(t - 0.5f) * 0.9f;
        p.shape({{x - 0.22f, base}, {x + 0.05f, base - h - 0.3f}, {x + 0.22f, base}}, "orange:1");
        p.shape({{x - 0.12f, base}, {x + 0.03f, base - h}, {x + 0.12f, base}}, "yellow:2");
    }
}

/// The monster drawn at one size, or an empty canvas when it does not fit.
Canvas drawAtUnit(const Palette& pal, const Recipe& r, bool mob, float unit) {
    // Integer division: tier 1 starts at index 26, tier 2 at 51 and tier 3 at 76.
    const int tier = (r.index - 1) / 25;  // 0..3: later days are more elaborate
    Canvas body(kWork, kWork), back(kWork, kWork), front(kWork, kWork);
    Painter pb(body, pal, kOrigin, unit);
    const FaceSpot spot = drawBody(pb, r);
    // Measured before the face and the extras are drawn, so their positions rest on the bare body.
    const Box box = bounds(body);
    if (box.empty()) throw std::runtime_error("food " + std::to_string(r.index) + " drew nothing");
    // Hats sit where the body is broad, not on a stem or a straw.
    int shoulders = box.top;
    // A body 50 pixels wide needs a row with 20 opaque pixels, so a thin stem is passed over. If
    // no row is that broad, the body's top row is used.
    const int broad = (box.right - box.left + 1) * 2 / 5;
    for (int y = box.top; y <= box.bottom; ++y) {
        int width = 0;
        for (int x = box.left; x <= box.right; ++x) width += body.opaque(x, y) ? 1 : 0;
        if (width >= broad) {
            shoulders = y;
            break;
        }
    }
    const float top = (static_cast<float>(shoulders) - kOrigin.y) / unit;

    Painter pk(back, pal, kOrigin, unit), pf(front, pal, kOrigin, unit);
    if (mob && tier >= 3) flames(pk, box, r.index);
    if (mob && tier >= 2) cape(pk, box, r.index);
    if (mob || tier >= 1) feet(pk, body, box, mob);
    if (mob || tier >= 2) arms(pf, body, box, spot.y, mob, r.index);
    if (mob)
        mobHeadgear(pf, top, r.index + tier);
    else if (tier >= 3)
        foodHat(pf, top, r.index);

    FaceStyle face;
    face.spacing = pb.len(spot.spacing) * (mob ? 1.25f : 1.0f);
    // A food gets 0 or 1 and a mob 2 or 3, the higher value from index 51 on.
    face.mean = mob ? 2 + (tier >= 2 ? 1 : 0) : (tier >= 2 ? 1 : 0);
    face.fangs = mob;
    face.variant = r.index;
    drawFace(body, pal, pb.at(spot.x, spot.y), face);

    Canvas whole(kWork, kWork);
    outlined(whole, back, pal);
    outlined(whole, body, pal);
    outlined(whole, front, pal);

    // Stand it on the bottom row of its image, centred.
    const Box all = bounds(whole);
    const int size = mob ? kMobSize : kFoodSize;
    const int w = all.right - all.left + 1, h = all.bottom - all.top + 1;
    // The measure includes the outlines. The empty canvas tells drawFoodMonster to try a smaller
    // unit.
    if (w > size || h > size) return {};
    Canvas out(size, size);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.set((size - w) / 2 + x, size - h + y, whole.at(all.left + x, all.top + y));
    return out;
}

}  // namespace

// Each try redraws everything at 0.93 of the last unit instead of shrinking a finished image, so
// single pixel marks stay whole. A food starts at 15, then 13.95, and gets at most 9 tries; a mob
// starts at 27 and gets 17. An unknown kind or shape is not retried, as its exception leaves at
// once.
Canvas drawFoodMonster(const Palette& pal, const Recipe& r, bool mob) {
    // Wide foods are drawn a little smaller until they fit their image.
    for (float unit = mob ? 27.0f : 15.0f; unit > 8; unit *= 0.93f)
        if (Canvas drawn = drawAtUnit(pal, r, mob, unit); drawn.width() > 0) return drawn;
    throw std::runtime_error("food " + std::to_string(r.index) + " does not fit its image");
}

}  // namespace art
