// SPDX-License-Identifier: MIT
// Foods with a shape of their own, one small drawing each.

#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/artgen/families/edible/Kinds.h"

namespace art {

namespace {

// One closed outline: the first loop follows the lower edge to the right, the second comes back
// along the upper edge. At the middle the edges lie at 0.90 and 0.01 after the final shift, while
// at the ends they are only 0.35 apart, which makes the curve and the taper.
FaceSpot banana(Painter& p, const Recipe&) {
    std::vector<Pt> pts;
    // The bound is slightly over 1 so that rounding in the repeated additions does not drop the
    // last point.
    for (float t = 0; t <= 1.001f; t += 0.05f)
        pts.push_back({-1.0f + 2 * t, 0.2f + 0.55f * std::sin(t * 3.14159f) - 0.6f * t});
    // The two sine terms nearly cancel, 0.11 against 0.10, so the upper edge is almost straight.
    for (float t = 1; t >= -0.001f; t -= 0.05f)
        pts.push_back({-1.0f + 2 * t, 0.2f + 0.55f * std::sin(t * 3.14159f) * 0.2f - 0.6f * t -
                                          0.35f - 0.1f * std::sin(t * 3.14159f)});
    for (Pt& q : pts) q.y += 0.45f;
    p.shape(pts, "yellow:2");
    p.bar(0.95f, -0.5f, 1.1f, -0.75f, 0.07f, "brown:1");
    p.dot(-0.98f, 0.6f, "brown:0");
    return {-0.1f, 0.42f, 0.35f};
}

// Subtracting the radius rests the three middle balls on the same level, y = 0.75; the two end
// balls hang 0.1 lower as drooping tips. The balls are drawn from left to right, each overlapping
// the one before.
FaceSpot croissant(Painter& p, const Recipe&) {
    const float xs[] = {-0.85f, -0.45f, 0.0f, 0.45f, 0.85f};
    const float rs[] = {0.25f, 0.4f, 0.55f, 0.4f, 0.25f};
    for (int i = 0; i < 5; ++i)
        p.ball(xs[i], 0.75f - rs[i] - (i == 0 || i == 4 ? -0.1f : 0), rs[i] * 1.05f, rs[i],
               "brown:2");
    for (float x : {-0.62f, -0.22f, 0.22f, 0.62f}) p.line(x, 0.1f, x + 0.05f, 0.7f, "brown:1");
    return {0, 0.35f, 0.4f};
}

// Two bars cross at the middle, and two rings of closely spaced spots lie over them.
FaceSpot pretzel(Painter& p, const Recipe&) {
    const std::string b = "brown:1";
    p.bar(-0.7f, 0.7f, 0.35f, -0.35f, 0.18f, b);
    p.bar(0.7f, 0.7f, -0.35f, -0.35f, 0.18f, b);
    Canvas& c = p.c;
    Canvas loop(c.width(), c.height());
    // p.at(0, 0) is the origin of p, so the second painter uses the same coordinates on its own
    // layer.
    Painter q(loop, p.pal, p.at(0, 0), p.unit());
    // The angles span 6.4, a little more than a full turn of 6.28, so the ring closes.
    // Neighbouring spots are at most about 0.04 apart against a radius of 0.17, so no gaps show.
    for (float a = -1.9f; a <= 4.5f; a += 0.08f)
        q.spot(-0.45f + 0.42f * std::cos(a), -0.05f + 0.5f * std::sin(a), 0.17f, 0.17f, b);
    for (float a = -1.4f; a <= 5.0f; a += 0.08f)
        q.spot(0.45f + 0.42f * std::cos(a), -0.05f + 0.5f * std::sin(a), 0.17f, 0.17f, b);
    c.blit(loop, 0, 0);
    for (const Pt& s :
         {Pt{-0.7f, -0.3f}, Pt{0.6f, -0.45f}, Pt{0.0f, 0.3f}, Pt{-0.3f, 0.6f}, Pt{0.75f, 0.2f}})
        p.dot(s.x, s.y, "white");
    return {0, 0.05f, 0.3f};
}

// The fries start at y = 0, below the carton's edge at -0.2, and are drawn first so that the
// carton hides their lower ends. The last three are shorter and stand in front of the other five.
FaceSpot fries(Painter& p, const Recipe&) {
    const float xs[] = {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f, -0.38f, 0.12f, 0.38f};
    const float hs[] = {-0.75f, -1.0f, -0.85f, -1.05f, -0.7f, -0.55f, -0.6f, -0.5f};
    for (int i = 0; i < 8; ++i) p.bar(xs[i], 0.0f, xs[i] + 0.03f, hs[i], 0.1f, "yellow:2");
    p.shape({{-0.8f, -0.2f}, {0.8f, -0.2f}, {0.6f, 1.0f}, {-0.6f, 1.0f}}, "red:1");
    p.shape({{-0.78f, -0.2f}, {0.78f, -0.2f}, {0.0f, 0.15f}}, "red:2");
    return {0, 0.45f, 0.42f};
}

// Six shrinking balls follow an arc from the upper left, through the bottom, to the lower right.
// The first lies near (-0.49, -0.09), which is where the face goes, and the last near (0.36,
// 0.56), where the red tail joins.
FaceSpot shrimp(Painter& p, const Recipe&) {
    for (int i = 0; i < 6; ++i) {
        const float a = 3.6f - static_cast<float>(i) * 0.55f;
        p.ball(0.55f * std::cos(a), 0.15f + 0.55f * std::sin(a),
               0.42f - static_cast<float>(i) * 0.04f, 0.38f - static_cast<float>(i) * 0.04f,
               "yellow:1");
    }
    p.shape({{0.55f, 0.55f}, {0.95f, 0.45f}, {1.0f, 0.95f}, {0.7f, 0.8f}}, "red:1");
    return {-0.45f, -0.05f, 0.3f};
}

// The tail goes first, so the round body covers its inner tip. The body option colours the tail,
// the body and the fin alike.
FaceSpot fish(Painter& p, const Recipe& r) {
    const std::string body = r.get("body", "blue:2");
    p.shape({{0.6f, 0.35f}, {1.05f, -0.1f}, {1.05f, 0.85f}}, body);
    p.ball(-0.1f, 0.35f, 0.85f, 0.5f, body);
    p.shape({{-0.2f, -0.15f}, {0.3f, -0.35f}, {0.35f, 0.0f}}, body);
    for (float x : {-0.1f, 0.15f, 0.4f}) p.line(x, 0.15f, x - 0.1f, 0.5f, "grey:1");
    return {-0.45f, 0.28f, 0.3f};
}

// The cap is a whole ball reaching down to y = 0.75. Drawn after the stem, it leaves only the
// stem's foot in view.
FaceSpot mushroom(Painter& p, const Recipe& r) {
    p.shape({{-0.35f, 0.1f}, {0.35f, 0.1f}, {0.42f, 1.0f}, {-0.42f, 1.0f}}, "brown:3");
    p.ball(0, 0.0f, 1.0f, 0.75f, r.get("body", "red:1"));
    p.shape({{-0.95f, 0.05f}, {0.95f, 0.05f}, {0.8f, 0.2f}, {-0.8f, 0.2f}}, "brown:3");
    for (const Pt& s : {Pt{-0.5f, -0.35f}, Pt{0.2f, -0.55f}, Pt{0.6f, -0.15f}, Pt{-0.1f, -0.1f}})
        p.spot(s.x, s.y, 0.14f, 0.11f, "white");
    return {0, 0.6f, 0.3f};
}

// The florets cover the top of the stalk, and the last one fills the middle between the others.
// Its lower edge is at 0.28, so the face at 0.55 is on the bare stalk.
FaceSpot broccoli(Painter& p, const Recipe&) {
    p.shape({{-0.3f, 0.0f}, {0.3f, 0.0f}, {0.35f, 1.0f}, {-0.35f, 1.0f}}, "green:2");
    for (const Pt& s : {Pt{-0.6f, -0.1f}, Pt{0.6f, -0.1f}, Pt{0.0f, -0.5f}, Pt{-0.35f, -0.5f},
                        Pt{0.35f, -0.45f}, Pt{0.0f, -0.1f}})
        p.ball(s.x, s.y, 0.42f, 0.38f, "green:1");
    return {0, 0.55f, 0.3f};
}

// The yolk is drawn over the white and carries the face, so both share the x offset of 0.05.
FaceSpot friedEgg(Painter& p, const Recipe&) {
    p.shape({{-1.0f, 0.7f},
             {-0.7f, 0.3f},
             {-0.1f, 0.2f},
             {0.5f, 0.25f},
             {1.0f, 0.55f},
             {0.8f, 0.95f},
             {-0.6f, 1.0f}},
            "grey:3");
    p.ball(0.05f, 0.35f, 0.5f, 0.42f, "yellow:1");
    return {0.05f, 0.38f, 0.3f};
}

// The fillings come first and the shell last, hiding their lower parts. The shell is a ball
// centred on the ground line and cut there, which leaves a half circle from y = 0 to 1.
FaceSpot taco(Painter& p, const Recipe&) {
    p.shape({{-1.0f, 0.0f},
             {-0.6f, -0.35f},
             {-0.1f, -0.45f},
             {0.4f, -0.4f},
             {0.8f, -0.2f},
             {1.0f, 0.1f}},
            "green:1");
    p.disc(-0.5f, -0.15f, 0.25f, 0.15f, "red:1");
    p.disc(0.35f, -0.2f, 0.25f, 0.15f, "yellow:2");
    p.halfBall(0, 1.0f, 1.0f, 1.0f, "yellow:1", 1.0f, true);
    return {0, 0.45f, 0.45f};
}

FaceSpot onigiri(Painter& p, const Recipe&) {
    p.shape({{0.0f, -0.95f},
             {0.3f, -0.7f},
             {1.0f, 0.6f},
             {0.85f, 0.95f},
             {-0.85f, 0.95f},
             {-1.0f, 0.6f},
             {-0.3f, -0.7f}},
            "grey:3");
    // The plain colour keeps this strip unshaded. It reaches 0.05 below the rice and starts well
    // under the face.
    p.shape({{-0.45f, 0.45f}, {0.45f, 0.45f}, {0.45f, 1.0f}, {-0.45f, 1.0f}}, "ink");
    return {0, 0.05f, 0.42f};
}

FaceSpot dumpling(Painter& p, const Recipe&) {
    // The ball's lowest point is 0.4 + 0.6 = 1.0, the same height as the cut, so almost the whole
    // ball stays.
    p.halfBall(0, 0.4f, 1.0f, 0.6f, "grey:3", 1.0f, true);
    // Five folds fan out, since each starts at 0.6 of the x where it ends. The bound of 0.61
    // allows for rounding, so the fold at 0.6 is kept.
    for (float x = -0.6f; x <= 0.61f; x += 0.3f) p.line(x * 0.6f, -0.2f, x, 0.05f, "grey:2");
    p.disc(0, -0.15f, 0.6f, 0.1f, "grey:3");
    return {0, 0.45f, 0.45f};
}

// The order is back bun, sausage, front bun, so the sausage seems to lie between the halves. Its
// ends are set at 1.0 against 0.8 for the bun and stick out on both sides.
FaceSpot hotdog(Painter& p, const Recipe&) {
    p.bar(-0.8f, 0.55f, 0.8f, 0.55f, 0.35f, "brown:3");
    p.bar(-1.0f, 0.3f, 1.0f, 0.3f, 0.22f, "red:0");
    p.bar(-0.8f, 0.68f, 0.8f, 0.68f, 0.3f, "brown:2");
    // The dots run over 1.4 units, and 1.4 * 14 = 19.6 radians makes about three waves.
    for (float t = -0.7f; t <= 0.7f; t += 0.05f)
        p.dot(t, 0.15f + 0.06f * std::sin(t * 14), "yellow:2");
    return {0, 0.55f, 0.35f};
}

// The plate goes under the body. Within each side, the leg's ball is drawn after the bone and
// covers its lower end.
FaceSpot turkey(Painter& p, const Recipe&) {
    p.disc(0, 0.9f, 1.05f, 0.12f, "grey:2");
    p.ball(0, 0.3f, 0.95f, 0.6f, "brown:1");
    for (float s : {-1.0f, 1.0f}) {
        p.bar(s * 0.75f, -0.05f, s * 1.0f, -0.55f, 0.07f, "grey:3");
        p.ball(s * 1.0f, -0.62f, 0.12f, 0.12f, "grey:3");
        p.ball(s * 0.55f, 0.15f, 0.35f, 0.3f, "brown:1");
    }
    return {0, 0.35f, 0.42f};
}

// The claws, arms and legs are drawn before the body, so its ball hides their inner ends.
FaceSpot lobster(Painter& p, const Recipe&) {
    for (float s : {-1.0f, 1.0f}) {
        p.bar(s * 0.4f, 0.2f, s * 0.8f, -0.25f, 0.08f, "red:1");
        p.ball(s * 0.85f, -0.5f, 0.3f, 0.3f, "red:1");
        // Clears a notch in the claw's upper edge directly on the canvas. It must follow the claw,
        // and anything drawn there earlier would be erased with it.
        p.c.fillEllipse(p.at(s * 0.9f, -0.75f), p.len(0.1f), p.len(0.14f), kClear);
        for (float y : {0.6f, 0.8f}) p.line(s * 0.3f, y, s * 0.8f, y + 0.15f, "red:0");
    }
    p.ball(0, 0.35f, 0.5f, 0.6f, "red:1");
    for (float y : {0.5f, 0.7f}) p.line(-0.35f, y, 0.35f, y, "red:0");
    p.line(-0.15f, -0.2f, -0.5f, -0.9f, "red:0");
    p.line(0.15f, -0.2f, 0.5f, -0.9f, "red:0");
    return {0, 0.15f, 0.3f};
}

// Scoops are stacked upwards from the cone, each 0.55 higher and 0.05 narrower than the one below:
// three of them have their middles at -0.15, -0.70 and -1.25. The face stays on the lowest one
// whatever their number.
FaceSpot cone(Painter& p, const Recipe& r) {
    p.shape({{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 1.0f}}, "brown:2");
    for (float t = -0.3f; t <= 0.31f; t += 0.2f) p.line(t - 0.2f, 0.05f, t + 0.2f, 0.5f, "brown:1");
    // A fraction is cut off, so 2.9 gives two scoops.
    const int scoops = static_cast<int>(r.num("scoops", 1));
    const char* fallbackColours[] = {"red:2", "green:2", "brown:1"};
    float y = -0.1f;
    for (int i = 0; i < scoops; ++i) {
        // Option names count from 1, as in scoop1, while i counts from 0. Without an option the
        // three fallback colours repeat, so a fourth scoop takes the first colour again.
        const std::string colour = r.get("scoop" + std::to_string(i + 1), fallbackColours[i % 3]);
        p.ball(0, y - 0.05f, 0.58f - static_cast<float>(i) * 0.05f, 0.42f, colour);
        y -= 0.55f;
    }
    // y has already moved past the last scoop, so 0.2 is added back: with one scoop the berry is
    // at -0.65 + 0.2 = -0.45.
    p.ball(0.1f, y + 0.2f, 0.12f, 0.12f, "red:1");
    return {0, -0.15f, 0.35f};
}

// The wrapper ends meet the sweet at x = 0.5 on each side, inside the ball's radius of 0.6, so the
// ball drawn after them hides their points.
FaceSpot candy(Painter& p, const Recipe& r) {
    const std::string body = r.get("body", "magenta:2");
    p.shape({{-0.5f, 0.35f}, {-1.0f, -0.05f}, {-1.0f, 0.85f}}, body);
    p.shape({{0.5f, 0.35f}, {1.0f, -0.05f}, {1.0f, 0.85f}}, body);
    p.ball(0, 0.4f, 0.6f, 0.55f, body);
    for (float x : {-0.3f, 0.0f, 0.3f}) p.line(x - 0.1f, 0.0f, x + 0.1f, 0.8f, "white");
    return {0, 0.42f, 0.35f};
}

FaceSpot chocolate(Painter& p, const Recipe&) {
    p.shape({{-0.7f, -0.9f}, {0.7f, -0.9f}, {0.7f, 1.0f}, {-0.7f, 1.0f}}, "brown:0");
    // Gives two rows, at -0.7 and -0.25. The lower one ends at y = 0.1, just where the wrapper
    // begins.
    for (float y = -0.7f; y < 0.0f; y += 0.45f)
        for (float x : {-0.35f, 0.35f})
            p.shape(
                {{x - 0.28f, y}, {x + 0.28f, y}, {x + 0.28f, y + 0.35f}, {x - 0.28f, y + 0.35f}},
                "brown:1");
    p.shape({{-0.72f, 0.1f}, {0.72f, 0.1f}, {0.72f, 1.0f}, {-0.72f, 1.0f}}, "red:1");
    p.line(-0.72f, 0.25f, 0.72f, 0.25f, "yellow:1");
    return {0, 0.55f, 0.4f};
}

// The same outline of two balls and a block is drawn twice, first as crust and then smaller as
// crumb. This leaves a rim 0.14 wide at the sides and the bottom.
FaceSpot toast(Painter& p, const Recipe&) {
    p.ball(-0.45f, -0.45f, 0.5f, 0.45f, "brown:1");
    p.ball(0.45f, -0.45f, 0.5f, 0.45f, "brown:1");
    p.shape({{-0.9f, -0.45f}, {0.9f, -0.45f}, {0.9f, 1.0f}, {-0.9f, 1.0f}}, "brown:1");
    p.ball(-0.4f, -0.4f, 0.38f, 0.33f, "brown:3");
    p.ball(0.4f, -0.4f, 0.38f, 0.33f, "brown:3");
    p.shape({{-0.76f, -0.4f}, {0.76f, -0.4f}, {0.76f, 0.86f}, {-0.76f, 0.86f}}, "brown:3");
    p.shape({{-0.3f, -0.25f}, {0.2f, -0.35f}, {0.35f, -0.05f}, {-0.2f, 0.05f}}, "yellow:3");
    return {0, 0.35f, 0.45f};
}

FaceSpot sushi(Painter& p, const Recipe& r) {
    p.ball(0, 0.55f, 0.95f, 0.45f, "grey:3");
    p.ball(0, 0.15f, 1.05f, 0.35f, r.get("body", "orange:2"));
    for (float x : {-0.5f, 0.0f, 0.5f}) p.line(x - 0.15f, 0.0f, x + 0.15f, 0.35f, "white");
    // Only the presence of the key counts, so any value at all draws the band.
    if (r.has("band"))
        p.shape({{-0.15f, -0.2f}, {0.15f, -0.2f}, {0.15f, 1.0f}, {-0.15f, 1.0f}}, "ink");
    return {0, 0.6f, 0.4f};
}

// The bone is drawn first, so the meat covers the end that goes into it.
FaceSpot steak(Painter& p, const Recipe&) {
    p.bar(0.6f, 0.1f, 1.05f, -0.3f, 0.1f, "grey:3");
    p.ball(1.05f, -0.38f, 0.13f, 0.13f, "grey:3");
    p.profile(
        [](float v) {
            // The sine makes the oval lopsided: about 0.75 of the full width at v = -0.5 and 0.98
            // at v = 0.5. The max keeps the square root away from negative numbers.
            return std::sqrt(std::max(0.0f, 1 - v * v)) * (1 + 0.15f * std::sin(v * 4));
        },
        -0.1f, 0.45f, 0.9f, 0.55f, "red:0");
    p.bar(-0.8f, 0.35f, 0.4f, 0.25f, 0.06f, "white");
    for (float x : {-0.5f, -0.1f, 0.3f}) p.line(x, 0.1f, x + 0.3f, 0.8f, "brown:0");
    return {-0.15f, 0.45f, 0.38f};
}

FaceSpot candyCane(Painter& p, const Recipe&) {
    p.bar(0.3f, 1.0f, 0.3f, -0.3f, 0.2f, "grey:3");
    // The hook starts at angle 0, at (0.3, -0.3), exactly the top of the stem, rises to y = -0.75
    // and ends at the left.
    for (float a = 0; a <= 3.14f; a += 0.1f)
        p.spot(-0.1f + 0.4f * std::cos(a), -0.3f - 0.45f * std::sin(a), 0.2f, 0.2f, "grey:3");
    // Four slanted stripes on the stem; the next loop puts four more on the hook, using the same
    // arc.
    for (float y = 0.9f; y > -0.3f; y -= 0.35f) p.bar(0.12f, y, 0.48f, y - 0.15f, 0.07f, "red:1");
    for (float a = 0.4f; a <= 3.14f; a += 0.9f)
        p.spot(-0.1f + 0.4f * std::cos(a), -0.3f - 0.45f * std::sin(a), 0.12f, 0.12f, "red:1");
    return {0.3f, 0.35f, 0.25f};
}

// The box goes first, then the two compartments, then the food. The 0.08 between the compartments
// stays uncovered and forms the dividing wall. The face is on the rice, above the red ball.
FaceSpot bento(Painter& p, const Recipe&) {
    p.shape({{-1.05f, -0.3f}, {1.05f, -0.3f}, {1.05f, 1.0f}, {-1.05f, 1.0f}}, "red:0");
    p.shape({{-0.95f, -0.2f}, {0.0f, -0.2f}, {0.0f, 0.9f}, {-0.95f, 0.9f}}, "grey:3");
    p.ball(-0.5f, 0.35f, 0.14f, 0.14f, "red:1");
    p.shape({{0.08f, -0.2f}, {0.95f, -0.2f}, {0.95f, 0.9f}, {0.08f, 0.9f}}, "green:1");
    p.ball(0.35f, 0.1f, 0.22f, 0.2f, "yellow:1");
    p.ball(0.65f, 0.5f, 0.25f, 0.2f, "brown:1");
    p.ball(0.3f, 0.6f, 0.18f, 0.15f, "orange:1");
    return {-0.45f, 0.05f, 0.3f};
}

// Discs from the largest to the smallest, each leaving a ring of the one before. The order
// matters, as a larger disc drawn later would hide the rest.
FaceSpot kiwi(Painter& p, const Recipe&) {
    p.disc(0, 0.1f, 0.95f, 0.9f, "brown:1");
    p.disc(0, 0.1f, 0.82f, 0.78f, "green:2");
    p.disc(0, 0.1f, 0.3f, 0.28f, "cream");
    // Fourteen seeds, the last at 5.85. The gap back to the start is about 0.43, close to the step
    // of 0.45, so the ring looks even.
    for (float a = 0; a < 6.28f; a += 0.45f)
        p.dot(0.45f * std::sin(a), 0.1f + 0.42f * std::cos(a), "black");
    return {0, 0.45f, 0.4f};
}

// Skin and flesh use the same pear curve, whose factor grows from 0.7 at the top to 1 at the
// bottom. The flesh is smaller and leaves a rim of skin. The pit reaches up to y = 0, and the face
// is above it.
FaceSpot avocado(Painter& p, const Recipe&) {
    p.profile(
        [](float v) { return std::sqrt(std::max(0.0f, 1 - v * v)) * (0.7f + 0.3f * (v + 1) / 2); },
        0, 0.05f, 0.85f, 0.95f, "green:0");
    p.profile(
        [](float v) { return std::sqrt(std::max(0.0f, 1 - v * v)) * (0.7f + 0.3f * (v + 1) / 2); },
        0, 0.08f, 0.72f, 0.82f, "green:3");
    p.ball(0, 0.35f, 0.35f, 0.35f, "brown:1");
    return {0, -0.3f, 0.32f};
}

FaceSpot cinnamon(Painter& p, const Recipe&) {
    p.ball(0, 0.3f, 1.0f, 0.7f, "brown:2");
    // A spiral of single pixels: 15 radians are about 2.4 turns, while the distance grows evenly
    // from 0 to 0.85. The factor 0.6 flattens it to suit the flattened ball.
    for (float t = 0; t < 15; t += 0.06f) {
        const float d = t / 15 * 0.85f;
        p.dot(std::sin(t) * d, 0.25f + std::cos(t) * d * 0.6f, "brown:0");
    }
    // The icing comes last and covers part of the swirl.
    p.shape(
        {{-0.6f, -0.2f}, {0.5f, -0.3f}, {0.7f, 0.0f}, {0.3f, 0.15f}, {-0.2f, 0.0f}, {-0.5f, 0.2f}},
        "grey:3");
    return {0, 0.5f, 0.4f};
}

// The ice mound reaches down to y = 0.25, just past the bowl's rim at 0.2, so no gap shows between
// them. The syrup and the berry follow on top of it.
FaceSpot shavedIce(Painter& p, const Recipe&) {
    p.shape({{-0.8f, 0.2f}, {0.8f, 0.2f}, {0.55f, 0.8f}, {-0.55f, 0.8f}}, "blue:2");
    p.disc(0, 0.92f, 0.45f, 0.09f, "blue:2");
    p.profile(
        [](float v) {
            return std::sqrt(std::max(0.0f, 1 - v * v)) * (0.55f + 0.45f * (v + 1) / 2);
        },
        0, -0.4f, 0.8f, 0.65f, "grey:3");
    p.shape({{-0.7f, -0.3f}, {0.1f, -0.85f}, {0.5f, -0.55f}, {0.7f, -0.1f}, {-0.2f, 0.0f}},
            "red:2");
    p.ball(0.05f, -1.0f, 0.15f, 0.15f, "red:1");
    return {0, 0.5f, 0.35f};
}

FaceSpot coconut(Painter& p, const Recipe&) {
    // Keeps the part below the cut, a bowl from y = -0.15 down to 1. The two discs that follow are
    // centred on the cut and form the opening.
    p.halfBall(0, 0.1f, 0.95f, 0.9f, "brown:0", -0.15f, false);
    p.disc(0, -0.15f, 0.7f, 0.28f, "grey:3");
    p.disc(0, -0.15f, 0.55f, 0.18f, "white");
    p.bar(0.2f, -0.2f, 0.45f, -1.0f, 0.06f, "magenta:3");
    return {0, 0.4f, 0.4f};
}

}  // namespace

// Looks up the recipe's shape option in a table that is built on the first call, and returns the
// face position from the function found there. All the functions share one signature so that they
// fit the table, even where the recipe is not used. A new shape needs a function and an entry
// here; names must match exactly and are in lower case, as in friedegg.
FaceSpot drawSpecial(Painter& p, const Recipe& r) {
    static const std::map<std::string, FaceSpot (*)(Painter&, const Recipe&)> shapes = {
        {"banana", banana},       {"croissant", croissant}, {"pretzel", pretzel},
        {"fries", fries},         {"shrimp", shrimp},       {"fish", fish},
        {"mushroom", mushroom},   {"broccoli", broccoli},   {"friedegg", friedEgg},
        {"taco", taco},           {"onigiri", onigiri},     {"dumpling", dumpling},
        {"hotdog", hotdog},       {"turkey", turkey},       {"lobster", lobster},
        {"cone", cone},           {"candy", candy},         {"chocolate", chocolate},
        {"toast", toast},         {"sushi", sushi},         {"steak", steak},
        {"candycane", candyCane}, {"bento", bento},         {"kiwi", kiwi},
        {"avocado", avocado},     {"cinnamon", cinnamon},   {"shavedice", shavedIce},
        {"coconut", coconut}};
    const std::string shape = r.get("shape", "");
    auto it = shapes.find(shape);
    if (it == shapes.end())
        throw std::runtime_error("food " + std::to_string(r.index) + ": unknown shape " + shape);
    return it->second(p, r);
}

}  // namespace art
