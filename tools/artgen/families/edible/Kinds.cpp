// SPDX-License-Identifier: MIT
#include "tools/artgen/families/edible/Kinds.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/MathUtil.h"
#include "tools/artgen/Rng.h"

namespace art {

namespace {

using Profile = std::function<float(float)>;

// Half-width of a unit circle at height v, for example 0.8 at v = 0.6. The clamp gives 0 beyond
// the ends instead of the square root of a negative number.
float roundW(float v) {
    return std::sqrt(std::max(0.0f, 1 - v * v));
}

// Turns a shape name into a function giving the relative half-width at each height v from -1 to 1.
// Several shapes are the round one times a slope: pear grows from a factor of 0.6 at v = -1 to 1
// at v = 1. A name that matches nothing throws, so a misspelt recipe stops here.
Profile profileNamed(const std::string& name) {
    if (name == "round") return roundW;
    if (name == "pear") return [](float v) { return roundW(v) * (0.6f + 0.4f * (v + 1) / 2); };
    if (name == "heart")
        return [](float v) {
            return std::pow(std::max(0.0f, 1 - v * v), 0.4f) * (1.05f - 0.6f * (v + 1) / 2);
        };
    if (name == "egg") return [](float v) { return roundW(v) * (0.78f + 0.22f * (v + 1) / 2); };
    if (name == "bulb")
        return [](float v) {
            // The factor (v + 1) / 0.65 reaches 1 at v = -0.35, so the pinched neck meets the
            // round part without a step.
            return v < -0.35f ? roundW(v) * std::pow((v + 1) / 0.65f, 1.6f) : roundW(v);
        };
    if (name == "lumpy") return [](float v) { return roundW(v) * (1 + 0.07f * std::sin(v * 7)); };
    if (name == "bell")
        return [](float v) {
            return std::pow(std::max(0.0f, 1 - v * v * v * v), 0.5f) * (1 - 0.12f * (v + 1) / 2);
        };
    // The linear limit reaches 1 at about v = 0.11; for smaller v it thins the circle toward a
    // point.
    if (name == "drop") return [](float v) { return roundW(v) * std::min(1.0f, (v + 1) * 0.9f); };
    throw std::runtime_error("unknown shape " + name);
}

// Marks on a body, painted only where it is already drawn.
void pattern(Painter& p, const Recipe& r, float cy, float rx, float ry) {
    const std::string kind = r.get("pattern", "none");
    const std::string mark = r.get("mark", "black");
    // Seeding from the index gives a recipe the same marks on each run; index 2, for example,
    // seeds 69.
    Rng rng(static_cast<std::uint64_t>(r.index) * 31u + 7u);
    Canvas& c = p.c;
    auto paintAt = [&](float x, float y, const std::string& colourRef) {
        const Pt q = p.at(x, y);
        c.paint(static_cast<int>(q.x), static_cast<int>(q.y), p.colour(colourRef));
    };
    if (kind == "none") return;
    if (kind == "dots" || kind == "seeds" || kind == "dimples" || kind == "chips" ||
        kind == "eyes") {
        const int count = kind == "dimples" ? 10 : kind == "seeds" ? 12 : kind == "chips" ? 7 : 5;
        for (int i = 0; i < count; ++i) {
            // The square root spreads the marks evenly by area rather than crowding them at the
            // middle. d runs from about 0.22 to 0.89, so the marks stay inside the rx by ry
            // ellipse.
            const float a = rng.real(0, 6.283f), d = std::sqrt(rng.real(0.05f, 0.8f));
            const float x = std::sin(a) * d * rx, y = cy + std::cos(a) * d * ry;
            paintAt(x, y, mark);
            if (kind == "chips")
                paintAt(x + 1 / p.unit(), y, mark), paintAt(x, y + 1 / p.unit(), mark);
        }
    } else if (kind == "spots") {
        for (int i = 0; i < 5; ++i) {
            const float a = rng.real(0, 6.283f), d = rng.real(0.25f, 0.75f);
            // Flattening by 0.7 and lifting by 0.2 ry keeps the spot centres between 0.725 ry
            // above and 0.325 ry below cy, mostly on the upper part.
            const Pt q = p.at(std::sin(a) * d * rx, cy + std::cos(a) * d * ry * 0.7f - ry * 0.2f);
            const float s = p.len(rng.real(0.1f, 0.18f));
            // The radius s is in pixels. The added 0.5 keeps the centre pixel even for a tiny s; s
            // = 1 gives a plus of five pixels and s = 1.5 a full 3 by 3 block. The loops cap a
            // spot at 5 by 5.
            for (int y = -2; y <= 2; ++y)
                for (int x = -2; x <= 2; ++x)
                    if (x * x + y * y <= s * s + 0.5f)
                        c.paint(static_cast<int>(q.x) + x, static_cast<int>(q.y) + y,
                                p.colour(mark));
        }
    } else if (kind == "ribs" || kind == "segments") {
        // Sampling the circle at only 0.6 v makes the ribs bow gently: at v = 0.9 they still have
        // 0.84 of their middle offset, so they do not meet at the ends.
        for (float x : {-0.5f, 0.0f, 0.5f})
            for (float v = -0.9f; v <= 0.9f; v += 0.04f)
                paintAt(x * rx * roundW(v * 0.6f), cy + v * ry, mark);
    } else if (kind == "net" || kind == "scales") {
        // Two mirrored families of slanted lines cross to form the mesh. They run past the body,
        // with t up to 1.2, and rely on paint to drop whatever misses it.
        const float step = kind == "net" ? 0.35f : 0.42f;
        for (float k = -3; k <= 3; k += step)
            for (float t = -1.2f; t <= 1.2f; t += 0.03f) {
                paintAt((t + k) * rx * 0.5f, cy + t * ry, mark);
                paintAt((-t + k) * rx * 0.5f, cy + t * ry, mark);
            }
    } else if (kind == "stripes") {
        for (float x : {-0.7f, -0.25f, 0.25f, 0.7f})
            for (float v = -0.95f; v <= 0.95f; v += 0.03f)
                paintAt(x * rx * roundW(v) + std::sin(v * 9) * 0.04f, cy + v * ry, mark);
    } else if (kind == "crease") {
        for (float v = -0.95f; v <= 0.3f; v += 0.03f)
            paintAt(0.25f * rx * roundW(v + 0.3f) - 0.1f, cy + v * ry, mark);
    } else if (kind == "bloom") {
        // The scan covers the whole canvas but colours only a disc of radius 0.45 rx up and left
        // of the middle. The dither threshold lets just part of its pixels through, which reads as
        // a haze rather than a patch.
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const Pt q = p.at(-rx * 0.35f, cy - ry * 0.35f);
                const float d =
                    std::hypot(static_cast<float>(x) - q.x, static_cast<float>(y) - q.y);
                if (d < p.len(rx * 0.45f) && bayer(x, y) < 0.3f) c.paint(x, y, p.colour(mark));
            }
    } else {
        throw std::runtime_error("unknown pattern " + kind);
    }
}

// Leaves, stems and crowns on top of a body whose top is at (x, top).
void topping(Painter& p, const Recipe& r, float x, float top, float rx) {
    const std::string kind = r.get("top", "none");
    const std::string green = r.get("leafc", "green:1");
    if (kind == "none") return;
    if (kind == "stem" || kind == "leafstem")
        p.bar(x, top + 0.1f, x + 0.08f, top - 0.3f, 0.07f, "brown:1");
    if (kind == "leaf" || kind == "leafstem") {
        p.shape({{x + 0.05f, top - 0.1f},
                 {x + 0.35f, top - 0.45f},
                 {x + 0.7f, top - 0.3f},
                 {x + 0.35f, top - 0.05f}},
                green);
    }
    if (kind == "calyx") {
        std::vector<Pt> star;
        // Ten points 36 degrees apart, 0.628 in radians, alternate between radius 0.42 and 0.15,
        // giving a star with five tips. As sine drives x and cosine drives y, the first tip points
        // down over the body.
        for (int i = 0; i < 10; ++i) {
            const float a = static_cast<float>(i) * 0.628f;
            const float d = i % 2 ? 0.15f : 0.42f;
            star.push_back({x + std::sin(a) * d * rx * 1.2f, top + 0.12f + std::cos(a) * d * 0.5f});
        }
        p.shape(star, green);
        p.bar(x, top, x + 0.05f, top - 0.22f, 0.07f, green);
    }
    if (kind == "crown" || kind == "greens" || kind == "sprout") {
        const int n = kind == "crown" ? 5 : kind == "greens" ? 3 : 2;
        const float h = kind == "crown" ? 0.75f : kind == "greens" ? 0.7f : 0.55f;
        for (int i = 0; i < n; ++i) {
            // t spreads the leaves from -0.5 to 0.5: five leaves get -0.5, -0.25, 0, 0.25 and 0.5.
            // The test for n == 1 would keep a single-leaf kind from dividing by zero.
            const float t = n == 1 ? 0 : static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f;
            const float w = kind == "sprout" ? 0.06f : 0.14f;
            const float tipX = x + t * (kind == "crown" ? 0.9f : 0.8f);
            // The outer tips end at 0.7 of the full height, so a crown falls from 0.75 in the
            // middle to 0.525 at its sides.
            const float tipY = top - h * (1 - std::fabs(t) * 0.6f);
            p.shape({{x + t * 0.3f - w, top + 0.1f}, {tipX, tipY}, {x + t * 0.3f + w, top + 0.1f}},
                    green);
        }
    }
    if (kind == "husk") {
        p.shape({{x - 0.35f, top + 0.5f}, {x - 0.1f, top - 0.35f}, {x + 0.05f, top + 0.5f}}, green);
        p.shape({{x + 0.0f, top + 0.5f}, {x + 0.25f, top - 0.3f}, {x + 0.4f, top + 0.5f}}, green);
    }
}

FaceSpot fruit(Painter& p, const Recipe& r) {
    const float rx = r.num("rx", 0.9f), ry = r.num("ry", 0.9f);
    // Puts the bottom of the body on the ground line y = 1; ry = 0.9 gives cy = 0.1.
    const float cy = 1 - ry;
    const std::string body = r.get("body", "red:1");
    p.profile(profileNamed(r.get("shape", "round")), 0, cy, rx, ry, body);
    if (r.get("shape", "round") == "round" && r.has("tips")) {
        p.ball(-rx * 0.98f, cy, 0.16f, 0.12f, body);
        p.ball(rx * 0.98f, cy, 0.16f, 0.12f, body);
    }
    // Marks come before the topping because they colour whatever is already drawn and would
    // otherwise run over leaves and stem.
    pattern(p, r, cy, rx, ry);
    // The anchor lies a little inside the outline, at -0.728 for the defaults, so a stem has no
    // gap beneath it. A pear is narrower at that end and takes an anchor nearer the edge.
    topping(p, r, 0, cy - ry * (r.get("shape", "round") == "pear" ? 0.98f : 0.92f), rx);
    return {0, cy + ry * 0.12f, std::min(0.5f, rx * 0.5f)};
}

FaceSpot cluster(Painter& p, const Recipe& r) {
    const std::string layout = r.get("layout", "grapes");
    const std::string body = r.get("body", "magenta:1");
    if (layout == "grapes") {
        const Pt balls[] = {{-0.5f, -0.45f}, {0.0f, -0.5f}, {0.5f, -0.45f}, {-0.28f, 0.02f},
                            {0.28f, 0.02f},  {-0.7f, 0.0f}, {0.7f, 0.0f},   {0.0f, 0.45f},
                            {-0.4f, 0.45f},  {0.4f, 0.45f}, {0.0f, 0.0f}};
        // The balls overlap in list order. The last one, at (0, 0), lands at y = 0.15, the face
        // position returned below, so the face is centred on the uppermost grape.
        for (const Pt& b : balls) p.ball(b.x * 0.9f, b.y * 0.9f + 0.15f, 0.36f, 0.36f, body);
        p.bar(0, -0.35f, 0.1f, -0.85f, 0.07f, "brown:1");
        p.shape({{0.1f, -0.6f}, {0.5f, -0.95f}, {0.8f, -0.7f}, {0.4f, -0.5f}}, "green:1");
        return {0, 0.15f, 0.45f};
    }
    if (layout == "berry") {
        // A rounded cone of beads, each lit at the top left, kept clear round the face.
        p.profile(profileNamed("heart"), 0, 0.1f, 0.85f, 0.9f, body);
        for (float y = -0.55f; y <= 0.85f; y += 0.28f)
            for (float x = -0.8f; x <= 0.8f; x += 0.28f) {
                // Rows whose truncated (y + 1) * 10 is odd move half a step sideways: y = -0.27
                // gives 7 and moves by 0.14, y = -0.55 gives 4 and stays. Changing the row step
                // changes which rows move.
                const float bx = x + (static_cast<int>((y + 1) * 10) % 2 ? 0.14f : 0);
                // Repeats the heart formula of profileNamed, shrunk to 0.72, to drop beads that
                // would stick out of the cone. A change to that formula must be made here too.
                if (std::fabs(bx) > std::pow(std::max(0.0f, 1 - y * y), 0.4f) *
                                        (1.05f - 0.6f * (y + 1) / 2) * 0.72f)
                    continue;
                // The bare patch is centred on y = 0.2, the face height returned below; moving one
                // means moving the other.
                if (std::fabs(bx) < 0.5f && y > -0.1f && y < 0.5f) continue;
                p.spot(bx + 0.04f, y + 0.04f, 0.12f, 0.12f, "red:0");
                p.spot(bx, y, 0.1f, 0.1f, "red:1");
                p.dot(bx - 0.05f, y - 0.05f, "red:2");
            }
        topping(p, r, 0, -0.5f, 0.8f);
        return {0, 0.2f, 0.45f};
    }
    if (layout == "cherries") {
        // Both stalks and the leaf meet at (0.1, -0.75). The fruits come afterwards and cover the
        // lower stalk ends; the face goes on the left, larger one.
        p.bar(-0.42f, 0.3f, 0.1f, -0.75f, 0.05f, "green:1");
        p.bar(0.45f, 0.35f, 0.1f, -0.75f, 0.05f, "green:1");
        p.shape({{0.1f, -0.75f}, {0.45f, -1.05f}, {0.75f, -0.85f}, {0.35f, -0.65f}}, "green:1");
        p.ball(-0.42f, 0.5f, 0.48f, 0.48f, body);
        p.ball(0.45f, 0.55f, 0.44f, 0.44f, body);
        return {-0.42f, 0.55f, 0.3f};
    }
    if (layout == "pod") {
        p.shape({{-1.0f, 0.3f},
                 {-0.5f, -0.05f},
                 {0.5f, -0.1f},
                 {1.0f, 0.0f},
                 {0.6f, 0.55f},
                 {-0.5f, 0.6f}},
                "green:1");
        for (float x : {-0.55f, -0.15f, 0.25f, 0.62f}) p.ball(x, 0.22f, 0.2f, 0.2f, "green:2");
        p.bar(1.0f, 0.0f, 1.15f, -0.25f, 0.06f, "green:0");
        return {0.05f, 0.3f, 0.4f};
    }
    throw std::runtime_error("unknown layout " + layout);
}

// A long body lying on the ground at an angle.
FaceSpot longBody(Painter& p, const Recipe& r) {
    const float length = r.num("length", 1.8f), width = r.num("width", 0.45f);
    const float angle = r.num("angle", 0) * vuxutil::Math::kDegreesToRadians;
    const std::string body = r.get("body", "orange:1");
    // Lifts the middle so that the lower end, with its rounding of radius width, touches y = 1.
    // Length 1.8, width 0.45 and 30 degrees give 1 - 0.45 - 0.45 = 0.1; the lower end is then at
    // 0.55 and reaches down to 1.
    const float cx = 0, cy = 1 - width - std::fabs(std::sin(angle)) * length * 0.5f;
    // d is half the body's axis. Its y is negated because y grows downward, so a positive angle
    // raises end b.
    const Pt d{std::cos(angle) * length * 0.5f, -std::sin(angle) * length * 0.5f};
    const std::string tip = r.get("tip", "round");
    const Pt a{cx - d.x, cy - d.y}, b{cx + d.x, cy + d.y};
    if (tip == "point") {
        // Wide at the top end b, a point at a.
        const Pt n{-d.y / length * 2 * width, d.x / length * 2 * width};
        p.shape({{a.x, a.y},
                 {b.x + n.x, b.y + n.y},
                 {b.x + d.x * 0.15f, b.y + d.y * 0.15f},
                 {b.x - n.x, b.y - n.y}},
                body);
        p.disc(b.x, b.y, width, width, body);
    } else {
        p.bar(a.x, a.y, b.x, b.y, width, body);
    }
    const std::string kind = r.get("pattern", "none");
    Rng rng(static_cast<std::uint64_t>(r.index) * 17u + 1u);
    const std::string mark = r.get("mark", "black");
    if (kind == "rings" || kind == "kernels" || kind == "bumps") {
        const int n = kind == "rings" ? 5 : 14;
        for (int i = 0; i < n; ++i) {
            // Rings are evenly spaced, at t = -0.4, -0.2, 0, 0.2 and 0.4 of the axis. Other marks
            // draw t and then s from the generator, so swapping these two calls would rearrange
            // them.
            const float t = kind == "rings" ? (static_cast<float>(i) + 0.5f) / n - 0.5f
                                            : rng.real(-0.45f, 0.45f);
            const float s = kind == "rings" ? 0.5f : rng.real(-0.6f, 0.6f);
            const Pt q{cx + d.x * 2 * t - d.y / length * 2 * width * s,
                       cy + d.y * 2 * t + d.x / length * 2 * width * s};
            if (kind == "rings") {
                const Pt q2{cx + d.x * 2 * t + d.y / length * 2 * width * 0.5f,
                            cy + d.y * 2 * t - d.x / length * 2 * width * 0.5f};
                const Pt a0 = p.at(q.x, q.y), a1 = p.at(q2.x, q2.y);
                // The line goes onto a scratch canvas first and is copied through paint, which
                // confines the ring to the body; drawn directly, it could also mark empty pixels.
                Canvas marks(p.c.width(), p.c.height());
                marks.line(a0, a1, p.colour(mark));
                for (int y = 0; y < p.c.height(); ++y)
                    for (int x = 0; x < p.c.width(); ++x)
                        if (marks.opaque(x, y)) p.c.paint(x, y, p.colour(mark));
            } else {
                const Pt at = p.at(q.x, q.y);
                p.c.paint(static_cast<int>(at.x), static_cast<int>(at.y), p.colour(mark));
            }
        }
    }
    const std::string top = r.get("top", "none");
    if (top != "none") {
        Recipe t = r;
        topping(p, t, b.x + d.x * 0.12f, b.y + d.y * 0.12f - 0.1f, width);
    }
    return {cx + d.x * 0.2f, cy + d.y * 0.2f, std::min(0.45f, width * 0.8f)};
}

// Layers from the bottom up: "type/colour/height" separated by commas.
FaceSpot stack(Painter& p, const Recipe& r) {
    const float w = r.num("width", 0.95f);
    std::vector<std::string> layers;
    std::stringstream list(r.get("layers", ""));
    for (std::string l; std::getline(list, l, ',');) layers.push_back(l);
    // y is the top of what has been stacked so far; it starts at the ground and shrinks as layers
    // are added. With no layers it stays 1 and the face height stays 0.
    float y = 1.0f;
    float faceY = 0;
    float faceH = 0;
    for (const std::string& layer : layers) {
        std::stringstream parts(layer);
        std::string type, colour, height;
        std::getline(parts, type, '/');
        std::getline(parts, colour, '/');
        std::getline(parts, height, '/');
        // std::stof throws when the height is missing or not a number, so a layer cannot omit it.
        const float h = std::stof(height);
        const float top = y - h;
        // The taper grows with height: none at top = 1, the full amount at top = -1. With width
        // 0.95, taper 0.4 and top = 0 the half-width is 0.95 * 0.8 = 0.76.
        const float lw = r.has("taper") ? w * (1 - r.num("taper", 0) * (1 - top) / 2) : w;
        if (type == "slab") {
            p.shape({{-lw, top + 0.06f},
                     {-lw + 0.06f, top},
                     {lw - 0.06f, top},
                     {lw, top + 0.06f},
                     {lw, y - 0.06f},
                     {lw - 0.06f, y},
                     {-lw + 0.06f, y},
                     {-lw, y - 0.06f}},
                    colour);
        } else if (type == "dome") {
            p.halfBall(0, y - 0.02f, lw, h, colour, y, true);
        } else if (type == "base") {
            p.halfBall(0, top, lw, h, colour, top, false);
        } else if (type == "wavy" || type == "drip") {
            std::vector<Pt> pts{{-lw - 0.05f, top}, {lw + 0.05f, top}};
            const int n = 7;
            // The lower edge is walked from right to left because the top edge ran left to right;
            // the other direction would make the outline cross itself.
            for (int i = n; i >= 0; --i) {
                const float x = -lw - 0.05f + (2 * lw + 0.1f) * static_cast<float>(i) / n;
                // Wavy alternates full and 0.45 depth. Drip lets points 1, 4 and 7 fall to 1.8 h,
                // so with h = 0.2 they hang 0.16 over the layer beneath, which is already painted.
                const float dip =
                    type == "wavy" ? (i % 2 ? h : h * 0.45f) : (i % 3 == 1 ? h * 1.8f : h * 0.6f);
                pts.push_back({x, top + dip});
            }
            p.shape(pts, colour);
        } else if (type == "cup") {
            p.shape({{-lw, top}, {lw, top}, {lw * 0.8f, y}, {-lw * 0.8f, y}}, colour);
            // The limit 0.61 leaves room for rounding error in the repeated 0.3 steps, so the
            // pleat at 0.6 is not lost. The substr call keeps the colour name and swaps its shade:
            // brown:2 becomes brown:0, and a name without a colon simply gains :0.
            for (float x = -0.6f; x <= 0.61f; x += 0.3f)
                p.line(x * lw, top + 0.05f, x * lw * 0.85f, y - 0.05f,
                       colour.substr(0, colour.find(':')) + ":0");
        } else if (type == "swirl") {
            p.ball(0, top + h * 0.62f, lw, h * 0.45f, colour);
            p.ball(0, top + h * 0.32f, lw * 0.72f, h * 0.35f, colour);
            p.ball(0.05f, top + h * 0.08f, lw * 0.38f, h * 0.22f, colour);
        } else {
            throw std::runtime_error("unknown layer " + type);
        }
        // The face goes to the middle of the tallest layer. The strict comparison keeps the lower
        // layer on a tie.
        if (faceH < h) faceH = h, faceY = top + h * 0.5f;
        y = top;
    }
    const std::string top = r.get("top", "none");
    if (top == "sesame")
        for (float x : {-0.5f, -0.15f, 0.25f, 0.55f, 0.05f})
            p.dot(x * w, y + 0.18f + std::fabs(x) * 0.2f, "cream");
    if (top == "cherry") {
        p.bar(0.05f, y, 0.22f, y - 0.35f, 0.04f, "green:0");
        p.ball(0, y - 0.05f, 0.2f, 0.2f, "red:1");
    }
    if (top == "strawberry") {
        p.profile(profileNamed("heart"), 0, y - 0.1f, 0.25f, 0.25f, "red:1");
        p.shape({{-0.15f, y - 0.35f}, {0, y - 0.45f}, {0.15f, y - 0.35f}}, "green:1");
    }
    if (top == "candles")
        for (float x : {-0.45f, 0.0f, 0.45f}) {
            p.bar(x, y + 0.05f, x, y - 0.3f, 0.06f, x == 0 ? "blue:2" : "magenta:3");
            p.ball(x, y - 0.42f, 0.08f, 0.12f, "yellow:2");
        }
    if (top == "grid")
        for (int y0 = 0; y0 < p.c.height(); ++y0)
            for (int x0 = 0; x0 < p.c.width(); ++x0) {
                const Pt o = p.at(0, 0);
                const int gx = x0 - static_cast<int>(o.x), gy = y0 - static_cast<int>(o.y);
                // The remainder of a negative number is zero or negative in C++, so 4 is added
                // before taking it again: gx = -1 gives 3. That keeps the lines four pixels apart
                // on both sides of the origin.
                if (((gx % 4) + 4) % 4 == 0 || ((gy % 4) + 4) % 4 == 0)
                    p.c.paint(x0, y0, p.colour(r.get("mark", "yellow:0")));
            }
    if (top == "dot") p.spot(0, y + 0.15f, 0.1f, 0.07f, "red:2");
    if (top == "syrup")
        p.shape({{-0.5f, y + 0.1f},
                 {0.5f, y + 0.1f},
                 {0.6f, y + 0.45f},
                 {0.2f, y + 0.3f},
                 {-0.3f, y + 0.5f}},
                "yellow:1");
    if (top == "butter")
        p.shape({{-0.25f, y - 0.05f}, {0.15f, y - 0.12f}, {0.3f, y + 0.05f}, {-0.1f, y + 0.12f}},
                "yellow:3");
    if (top == "sprinkles")
        for (float x = -0.6f; x <= 0.6f; x += 0.3f)
            p.dot(x * w, y + 0.2f + std::fabs(std::sin(x * 7)) * 0.15f, x > 0 ? "blue" : "lemon");
    // A facey option overrides the computed height. The last value grows with the tallest layer up
    // to 0.5: a height of 0.4 gives 0.39.
    return {0, r.num("facey", faceY), std::min(0.5f, faceH * 0.6f + 0.15f)};
}

// Slices: a triangle seen from above with the crust at the back.
FaceSpot wedge(Painter& p, const Recipe& r) {
    const std::string style = r.get("style", "pizza");
    const std::string crust = r.get("crust", "brown:2"), fill = r.get("fill", "yellow:2");
    if (style == "pizza") {
        p.shape({{-0.95f, -0.55f}, {0.95f, -0.55f}, {0.0f, 1.0f}}, fill);
        p.bar(-0.92f, -0.6f, 0.92f, -0.6f, 0.16f, crust);
        for (const Pt& q : {Pt{-0.35f, -0.2f}, Pt{0.4f, -0.25f}, Pt{0.05f, 0.35f}})
            p.disc(q.x, q.y, 0.16f, 0.14f, r.get("top", "red:1"));
        return {0, -0.05f, 0.45f};
    }
    if (style == "melon") {
        // Three nested outlines share the flat edge at y = -0.1; painting from large to small
        // leaves the outer two visible as thin bands of rind.
        p.shape({{-1.0f, -0.1f},
                 {1.0f, -0.1f},
                 {0.8f, 0.45f},
                 {0.4f, 0.78f},
                 {0.0f, 0.85f},
                 {-0.4f, 0.78f},
                 {-0.8f, 0.45f}},
                "green:0");
        p.shape({{-0.92f, -0.1f},
                 {0.92f, -0.1f},
                 {0.72f, 0.35f},
                 {0.35f, 0.62f},
                 {0.0f, 0.68f},
                 {-0.35f, 0.62f},
                 {-0.72f, 0.35f}},
                "lime");
        p.shape({{-0.85f, -0.1f},
                 {0.85f, -0.1f},
                 {0.65f, 0.3f},
                 {0.3f, 0.55f},
                 {0.0f, 0.6f},
                 {-0.3f, 0.55f},
                 {-0.65f, 0.3f}},
                fill);
        for (const Pt& q : {Pt{-0.5f, 0.15f}, Pt{0.5f, 0.15f}, Pt{-0.2f, 0.4f}, Pt{0.25f, 0.38f}})
            p.spot(q.x, q.y, 0.05f, 0.07f, "black");
        return {0, 0.12f, 0.45f};
    }
    // Cake, pie and sandwich: a side view of a wedge, the point toward the viewer's left.
    const float h = r.num("height", 1.1f);
    const float top = 1 - h;
    // The wedge's full outline, 0.35 lower at its left end; the default height of 1.1 gives top =
    // -0.1. The styles below paint over it.
    p.shape({{-1.0f, top + 0.35f}, {0.95f, top}, {0.95f, 1.0f}, {-1.0f, 1.0f}}, crust);
    if (style == "cake") {
        p.shape({{-1.0f, top + 0.35f}, {0.95f, top}, {0.95f, top + 0.18f}, {-1.0f, top + 0.5f}},
                fill);
        p.bar(-1.0f, top + 0.62f + 0.2f, 0.95f, top + 0.5f + 0.2f, 0.06f, fill);
        p.profile(profileNamed("heart"), 0.25f, top - 0.05f, 0.22f, 0.22f, "red:1");
    } else if (style == "pie") {
        // Refills the whole outline, so crust shows only where the three bars retrace the top, the
        // back and the bottom.
        p.shape({{-1.0f, top + 0.35f}, {0.95f, top}, {0.95f, 1.0f}, {-1.0f, 1.0f}}, fill);
        p.bar(-1.0f, top + 0.35f, 0.95f, top, 0.14f, crust);
        p.bar(0.95f, top, 0.95f, 1.0f, 0.14f, crust);
        p.bar(-1.0f, 0.95f, 0.95f, 0.95f, 0.1f, crust);
    } else if (style == "sandwich") {
        // The filling overlaps the lower edge of this green layer by 0.05, so no bread shows
        // between them.
        p.shape(
            {{-1.0f, top + 0.55f}, {0.95f, top + 0.35f}, {0.95f, top + 0.65f}, {-1.0f, top + 0.8f}},
            "green:1");
        p.shape(
            {{-1.0f, top + 0.75f}, {0.95f, top + 0.6f}, {0.95f, top + 0.8f}, {-1.0f, top + 0.9f}},
            fill);
    }
    return {0.1f, top + h * 0.55f, 0.45f};
}

FaceSpot ring(Painter& p, const Recipe& r) {
    const std::string body = r.get("body", "brown:2"), icing = r.get("icing", "none");
    p.ball(0, 0.35f, 1.0f, 0.65f, body);
    if (icing != "none") {
        Canvas& c = p.c;
        // Icing is built on its own layer because the wavy edge is cut by clearing pixels, which
        // on the main canvas would remove dough as well. The second painter shares origin and
        // scale, so body units mean the same on both.
        Canvas layer(c.width(), c.height());
        Painter q(layer, p.pal, p.at(0, 0), p.unit());
        q.ball(0, 0.25f, 0.92f, 0.5f, icing);
        // A wavy lower edge where the icing drips.
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const float ux = (static_cast<float>(x) - p.at(0, 0).x) / p.unit();
                const float uy = (static_cast<float>(y) - p.at(0, 0).y) / p.unit();
                if (uy > 0.38f + 0.08f * std::sin(ux * 9)) layer.set(x, y, kClear);
            }
        c.blit(layer, 0, 0);
    }
    // The hole is cut after the icing, which would otherwise cover it. Clearing a slightly smaller
    // ellipse than the black ball leaves a thin dark rim.
    p.ball(0, 0.22f, 0.28f, 0.14f, "black");
    const Pt hole = p.at(0, 0.22f);
    p.c.fillEllipse(hole, p.len(0.26f), p.len(0.12f), kClear);
    if (r.get("sprinkles", "no") == "yes") {
        Rng rng(static_cast<std::uint64_t>(r.index));
        const char* colours[] = {"lemon", "blue", "white", "lime", "red"};
        for (int i = 0; i < 9; ++i) {
            const float a = rng.real(0, 6.283f);
            // At least 0.45 from the middle keeps sprinkles off the hole: straight up or down the
            // offset is 0.45 * 0.38 = 0.171, against 0.14 for the dark rim.
            const float d = rng.real(0.45f, 0.8f);
            p.dot(std::sin(a) * d, 0.22f + std::cos(a) * d * 0.38f, colours[i % 5]);
        }
    }
    if (r.get("seeds", "no") == "yes")
        for (float x : {-0.7f, -0.35f, 0.4f, 0.72f, 0.0f})
            p.dot(x, 0.05f + std::fabs(x) * 0.2f, "cream");
    return {0, 0.62f, 0.4f};
}

FaceSpot cup(Painter& p, const Recipe& r) {
    const std::string shape = r.get("shape", "can");
    const std::string body = r.get("body", "red:1"), liquid = r.get("liquid", "brown:1");
    const std::string band = r.get("band", "white");
    // Can, carton, box and bottle return from their own branch, so the extras further down apply
    // only to open vessels.
    if (shape == "can") {
        p.shape({{-0.6f, -0.85f}, {0.6f, -0.85f}, {0.6f, 0.92f}, {-0.6f, 0.92f}}, body);
        p.shape({{-0.6f, -0.2f}, {0.6f, -0.2f}, {0.6f, 0.3f}, {-0.6f, 0.3f}}, band);
        p.disc(0, -0.88f, 0.6f, 0.12f, "grey:2");
        p.disc(0, 0.95f, 0.6f, 0.08f, "grey:2");
        p.bar(0.1f, -0.9f, 0.3f, -0.92f, 0.04f, "grey:1");
        return {0, 0.05f, 0.4f};
    }
    if (shape == "carton") {
        p.shape({{-0.62f, -0.35f}, {0.62f, -0.35f}, {0.62f, 1.0f}, {-0.62f, 1.0f}}, body);
        p.shape({{-0.62f, -0.35f}, {0.0f, -0.95f}, {0.62f, -0.35f}}, band);
        p.shape({{-0.1f, -1.0f}, {0.1f, -1.0f}, {0.1f, -0.85f}, {-0.1f, -0.85f}}, band);
        p.shape({{-0.5f, 0.55f}, {0.5f, 0.55f}, {0.5f, 0.85f}, {-0.5f, 0.85f}}, liquid);
        return {0, 0.2f, 0.4f};
    }
    if (shape == "box") {
        p.shape({{-0.6f, -0.75f}, {0.6f, -0.75f}, {0.6f, 1.0f}, {-0.6f, 1.0f}}, body);
        p.shape({{-0.6f, 0.45f}, {0.6f, 0.45f}, {0.6f, 0.8f}, {-0.6f, 0.8f}}, band);
        p.ball(-0.2f, 0.6f, 0.14f, 0.14f, liquid);
        p.bar(0.35f, -0.75f, 0.35f, -1.15f, 0.05f, "white");
        p.bar(0.35f, -1.15f, 0.55f, -1.3f, 0.05f, "white");
        return {0, 0.0f, 0.4f};
    }
    if (shape == "bottle") {
        p.shape({{-0.55f, -0.2f},
                 {-0.2f, -0.65f},
                 {-0.2f, -1.05f},
                 {0.2f, -1.05f},
                 {0.2f, -0.65f},
                 {0.55f, -0.2f},
                 {0.55f, 1.0f},
                 {-0.55f, 1.0f}},
                body);
        p.shape({{-0.55f, 0.1f}, {0.55f, 0.1f}, {0.55f, 0.55f}, {-0.55f, 0.55f}}, band);
        p.disc(0, -1.1f, 0.24f, 0.1f, liquid);
        return {0, 0.3f, 0.36f};
    }
    // Open vessels: the drink shows at the top.
    float top = -0.5f, w = 0.7f;
    if (shape == "mug" || shape == "cocoa") {
        p.bar(0.7f, -0.15f, 0.7f, 0.45f, 0.22f, body);
        // Clears the opening of the handle. The opening reaches x = 0.6, inside the mug's side, so
        // the body must be painted afterwards to close that part again.
        p.c.fillEllipse(p.at(0.7f, 0.15f), p.len(0.1f), p.len(0.16f), kClear);
        p.shape({{-0.7f, -0.5f}, {0.7f, -0.5f}, {0.62f, 1.0f}, {-0.62f, 1.0f}}, body);
    } else if (shape == "teacup") {
        p.disc(0, 0.92f, 1.0f, 0.12f, band);
        p.bar(0.72f, 0.0f, 0.72f, 0.35f, 0.18f, body);
        p.halfBall(0, 0.3f, 0.82f, 0.6f, body, 0.0f, false);
        top = 0.0f, w = 0.8f;
    } else if (shape == "takeaway" || shape == "bubble" || shape == "shake") {
        p.shape({{-0.7f, -0.6f}, {0.7f, -0.6f}, {0.52f, 1.0f}, {-0.52f, 1.0f}}, body);
        p.shape({{-0.66f, -0.25f}, {0.66f, -0.25f}, {0.62f, 0.15f}, {-0.62f, 0.15f}}, band);
        top = -0.6f;
    } else if (shape == "glass") {
        p.shape({{-0.65f, -0.7f}, {0.65f, -0.7f}, {0.5f, 1.0f}, {-0.5f, 1.0f}}, "grey:3");
        p.shape({{-0.6f, -0.45f}, {0.6f, -0.45f}, {0.48f, 0.92f}, {-0.48f, 0.92f}}, liquid);
        p.line(-0.45f, -0.6f, -0.35f, 0.7f, "white");
        top = -0.7f;
    } else if (shape == "goblet") {
        p.shape({{-0.9f, -0.6f}, {0.9f, -0.6f}, {0.0f, 0.35f}}, "grey:3");
        p.shape({{-0.8f, -0.52f}, {0.8f, -0.52f}, {0.0f, 0.25f}}, liquid);
        p.bar(0, 0.3f, 0, 0.9f, 0.06f, "grey:3");
        p.disc(0, 0.93f, 0.45f, 0.08f, "grey:3");
        top = -0.6f;
    } else {
        throw std::runtime_error("unknown cup " + shape);
    }
    if (shape == "mug" || shape == "teacup" || shape == "cocoa")
        p.disc(0, top + 0.05f, w * 0.88f, 0.12f, liquid);
    // Extras are found as substrings, so one text can list several. A new word must not contain an
    // existing one: strawberry would also bring a straw.
    const std::string extras = r.get("extras", "");
    if (extras.find("lid") != std::string::npos) {
        p.shape({{-0.78f, -0.6f}, {0.78f, -0.6f}, {0.68f, -0.82f}, {-0.68f, -0.82f}}, band);
        top = -0.82f;
    }
    if (extras.find("cream") != std::string::npos) {
        p.ball(0, top - 0.1f, 0.6f, 0.3f, "grey:3");
        p.ball(0.05f, top - 0.38f, 0.32f, 0.2f, "grey:3");
        // Raises the rim so later extras rest on the cream. The order of the tests matters: lid
        // and cream together move top to -0.82 and then to -1.32.
        top -= 0.5f;
    }
    if (extras.find("straw") != std::string::npos)
        p.bar(0.15f, top + 0.2f, 0.45f, top - 0.6f, 0.08f, r.get("straw", "red:2"));
    if (extras.find("cherry") != std::string::npos) {
        p.bar(0.0f, top, 0.15f, top - 0.35f, 0.04f, "green:0");
        p.ball(0, top - 0.05f, 0.18f, 0.18f, "red:1");
    }
    if (extras.find("lemon") != std::string::npos) {
        p.disc(-0.55f, top + 0.05f, 0.28f, 0.28f, "yellow:2");
        p.spot(-0.55f, top + 0.05f, 0.16f, 0.16f, "cream");
    }
    if (extras.find("pearls") != std::string::npos)
        for (const Pt& q : {Pt{-0.3f, 0.8f}, Pt{0.0f, 0.75f}, Pt{0.28f, 0.82f}, Pt{-0.12f, 0.55f},
                            Pt{0.2f, 0.55f}})
            p.ball(q.x, q.y, 0.12f, 0.12f, "brown:0");
    if (extras.find("steam") != std::string::npos)
        for (float x : {-0.3f, 0.2f}) {
            for (float t = 0; t < 1; t += 0.05f)
                p.dot(x + std::sin(t * 9) * 0.1f, top - 0.2f - t * 0.6f, "white");
        }
    if (extras.find("marsh") != std::string::npos)
        for (float x : {-0.35f, 0.25f}) p.disc(x, top - 0.02f, 0.17f, 0.12f, "grey:3");
    return {0, shape == "teacup" ? 0.45f : 0.25f, 0.4f};
}

FaceSpot stick(Painter& p, const Recipe& r) {
    const std::string head = r.get("head", "lollipop"), body = r.get("body", "magenta:2");
    const std::string handle = r.get("handle", "brown:3");
    if (head == "drumstick") {
        p.bar(0.55f, 0.75f, 0.0f, 0.25f, 0.12f, "grey:3");
        p.ball(0.6f, 0.85f, 0.16f, 0.16f, "grey:3");
        p.ball(0.75f, 0.72f, 0.16f, 0.16f, "grey:3");
        p.profile(profileNamed("egg"), -0.25f, -0.05f, 0.7f, 0.8f, body);
        return {-0.25f, 0.0f, 0.4f};
    }
    if (head == "skewer") {
        p.bar(-1.0f, 0.9f, 0.9f, -0.8f, 0.05f, handle);
        const char* bits[] = {"green:1", "red:1", "brown:1", "yellow:2", "brown:1"};
        for (int i = 0; i < 5; ++i) {
            const float t = static_cast<float>(i) / 4;
            p.ball(-0.65f + t * 1.3f, 0.6f - t * 1.15f, 0.3f, 0.28f, bits[i]);
        }
        return {0.0f, -0.05f, 0.32f};
    }
    // Shared by the upright heads below and painted first, so each head hides its upper end. The
    // drumstick and skewer have returned already with sticks of their own.
    p.bar(0, 0.2f, 0, 1.0f, 0.08f, handle);
    if (head == "lollipop") {
        p.disc(0, -0.2f, 0.8f, 0.8f, body);
        // A spiral in which t is both the angle and the progress. Fourteen radians make about 2.2
        // turns while the radius grows toward 0.72, which stays inside the disc of 0.8.
        for (float t = 0; t < 14; t += 0.08f) {
            const float d = t / 14 * 0.72f;
            p.dot(std::sin(t) * d, -0.2f + std::cos(t) * d, "white");
        }
        return {0, -0.15f, 0.45f};
    }
    if (head == "popsicle") {
        p.shape({{-0.55f, -1.0f}, {0.55f, -1.0f}, {0.55f, 0.45f}, {-0.55f, 0.45f}}, body);
        p.shape({{-0.55f, -1.0f}, {0.55f, -1.0f}, {0.55f, -0.45f}, {-0.55f, -0.45f}},
                r.get("tip", "red:1"));
        return {0, -0.05f, 0.4f};
    }
    if (head == "cotton") {
        for (const Pt& q : {Pt{-0.4f, -0.2f}, Pt{0.35f, -0.25f}, Pt{0.0f, -0.55f}, Pt{0.0f, 0.05f},
                            Pt{-0.2f, -0.75f}, Pt{0.3f, -0.7f}})
            p.ball(q.x, q.y, 0.45f, 0.4f, body);
        return {0, -0.25f, 0.45f};
    }
    if (head == "apple") {
        p.ball(0, 0.1f, 0.75f, 0.7f, body);
        p.shape({{-0.75f, 0.35f}, {0.75f, 0.35f}, {0.85f, 0.75f}, {-0.85f, 0.75f}}, "red:0");
        return {0, 0.05f, 0.42f};
    }
    if (head == "corndog") {
        p.bar(0, -0.8f, 0, 0.35f, 0.42f, body);
        for (float y : {-0.6f, -0.1f}) p.line(-0.2f, y, 0.2f, y + 0.15f, "yellow:1");
        return {0, -0.2f, 0.35f};
    }
    throw std::runtime_error("unknown stick " + head);
}

FaceSpot bowl(Painter& p, const Recipe& r) {
    const std::string dish = r.get("bowl", "grey:3"), contents = r.get("contents", "noodles");
    const std::string food = r.get("food", "yellow:3");
    // These fillings are painted before the dish so that its front hides their lower part; the
    // heap reaches down to 0.4 while the dish starts at 0.
    if (contents == "rice" || contents == "salad" || contents == "fruit") {
        p.ball(0, -0.05f, 0.85f, 0.45f, food);
        if (contents == "salad")
            for (const Pt& q : {Pt{-0.4f, -0.3f}, Pt{0.3f, -0.35f}})
                p.ball(q.x, q.y, 0.22f, 0.2f, "red:1");
        // Fruit colours follow the sign of x: left red, middle green, right orange. The middle one
        // relies on its x being exactly 0.
        if (contents == "fruit")
            for (const Pt& q : {Pt{-0.45f, -0.25f}, Pt{0.0f, -0.45f}, Pt{0.45f, -0.28f}})
                p.ball(q.x, q.y, 0.24f, 0.22f,
                       q.x < 0   ? "red:1"
                       : q.x > 0 ? "orange:1"
                                 : "green:2");
    }
    // Curry uses the dish colour for a flat plate and returns before the bowl is drawn.
    if (contents == "curry") {
        p.disc(0, 0.5f, 1.05f, 0.3f, dish);
        p.ball(-0.35f, 0.25f, 0.55f, 0.35f, "grey:3");
        p.ball(0.4f, 0.35f, 0.55f, 0.22f, food);
        return {-0.3f, 0.25f, 0.35f};
    }
    p.shape({{-1.0f, 0.0f},
             {1.0f, 0.0f},
             {0.75f, 0.6f},
             {0.35f, 0.85f},
             {-0.35f, 0.85f},
             {-0.75f, 0.6f}},
            dish);
    p.disc(0, 0.92f, 0.4f, 0.1f, dish);
    p.line(-0.9f, 0.2f, 0.9f, 0.2f, r.get("stripe", "red:1"));
    // These contents come after the dish, as their surface lies across its rim.
    if (contents == "noodles" || contents == "soup") {
        p.disc(0, 0.0f, 0.98f, 0.18f, food);
        if (contents == "noodles") {
            for (float x = -0.7f; x <= 0.7f; x += 0.22f)
                p.line(x, 0.02f, x + 0.15f, -0.08f, "yellow:2");
            p.ball(0.45f, -0.12f, 0.22f, 0.14f, "grey:3");
            p.spot(0.45f, -0.12f, 0.09f, 0.07f, "yellow:1");
            p.bar(-0.3f, -0.1f, 0.7f, -0.95f, 0.04f, "brown:2");
            p.bar(-0.15f, -0.1f, 0.9f, -0.85f, 0.04f, "brown:2");
        } else {
            for (float x : {-0.5f, 0.1f, 0.5f})
                p.spot(x, -0.02f, 0.12f, 0.06f, x < 0 ? "green:1" : "orange:1");
            for (float x : {-0.3f, 0.3f})
                for (float t = 0; t < 1; t += 0.05f)
                    p.dot(x + std::sin(t * 9) * 0.1f, -0.25f - t * 0.5f, "white");
        }
    }
    return {0, 0.45f, 0.45f};
}

}  // namespace

// Stays outside the unnamed namespace so that it has external linkage; moving it inside would
// declare a different function, local to this file.
FaceSpot drawSpecial(Painter& p, const Recipe& r);

FaceSpot drawBody(Painter& p, const Recipe& r) {
    // Built once, on the first call. The entries share one signature, so a new kind needs only a
    // function of that form and an entry here.
    static const std::map<std::string, FaceSpot (*)(Painter&, const Recipe&)> kinds = {
        {"fruit", fruit}, {"cluster", cluster},    {"long", longBody}, {"stack", stack},
        {"wedge", wedge}, {"ring", ring},          {"cup", cup},       {"stick", stick},
        {"bowl", bowl},   {"special", drawSpecial}};
    auto it = kinds.find(r.kind);
    if (it == kinds.end())
        throw std::runtime_error("food " + std::to_string(r.index) + ": unknown kind " + r.kind);
    return it->second(p, r);
}

}  // namespace art
