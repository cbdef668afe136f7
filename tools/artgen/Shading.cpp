// SPDX-License-Identifier: MIT
#include "tools/artgen/Shading.h"

#include <cmath>

namespace art {

namespace {

// Direction toward the light: up and to the left, somewhat toward the viewer.
constexpr float kLightX = -0.55f, kLightY = -0.65f, kLightZ = 0.52f;

// With bayer at 0.5, lit 1.0 gives level 1.21 and step 1, lit 0.45 gives step 0, and lit 0 gives
// level -0.99 and step -1. Lit -0.5 would give -2 but is held at -1 when spread is 1.
int stepFor(float lit, int x, int y, int base, int spread) {
    // lit in [-1, 1]; 0.45 is the middle tone; dithering blends neighbouring steps.
    const float level = (lit - 0.45f) * 2.2f;
    const float dithered = level + (bayer(x, y) - 0.5f) * 0.6f;
    int step = static_cast<int>(std::floor(dithered + 0.5f));
    if (step > 1) step = 1;
    if (step < -spread) step = -spread;
    return base + step;
}

}  // namespace

void shadeBall(Canvas& canvas, Pt centre, float rx, float ry, const Ramp& ramp, int base,
               int spread, bool highlight) {
    forEachInEllipse(centre, rx, ry, [&](int x, int y) {
        const float nx = (static_cast<float>(x) + 0.5f - centre.x) / rx;
        const float ny = (static_cast<float>(y) + 0.5f - centre.y) / ry;
        // The clamp keeps sqrt from giving NaN where a pixel centre lies on or past the rim.
        const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
        const float lit = nx * kLightX + ny * kLightY + nz * kLightZ;
        int step = stepFor(lit, x, y, base, spread);
        if (highlight && lit > 0.93f) step = base + 2;
        canvas.set(x, y, ramp.at(step));
    });
}

void shadeRegion(Canvas& canvas, Rgba c, const Ramp& ramp, int light, int shadow) {
    // Neighbours are tested on the copy: a pixel already shifted no longer has colour c and would
    // pass for an edge, spreading the shade inward.
    const Canvas before = canvas;
    auto in = [&](int x, int y) { return before.opaque(x, y) && before.at(x, y).sameRgb(c); };
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            if (!in(x, y)) continue;
            bool dark = false, lit = false;
            for (int d = 1; d <= shadow; ++d) dark = dark || !in(x + d, y) || !in(x, y + d);
            for (int d = 1; d <= light; ++d) lit = lit || !in(x - d, y) || !in(x, y - d);
            // Dark wins where both hold, as on a strip one pixel wide.
            if (dark)
                canvas.set(x, y, ramp.shift(c, -1));
            else if (lit)
                canvas.set(x, y, ramp.shift(c, 1));
        }
}

void shadeSide(Canvas& canvas, Pt centre, float rx, float ry, const Ramp& ramp) {
    const Canvas before = canvas;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            if (!before.opaque(x, y)) continue;
            const float nx = (static_cast<float>(x) + 0.5f - centre.x) / rx;
            const float ny = (static_cast<float>(y) + 0.5f - centre.y) / ry;
            if (nx * 0.6f + ny * 0.8f + (bayer(x, y) - 0.5f) * 0.25f > 0.55f)
                canvas.set(x, y, ramp.shift(before.at(x, y), -1));
        }
}

}  // namespace art
