// SPDX-License-Identifier: MIT
#include "tools/artgen/families/scenery/Paint.h"

#include "tools/artgen/families/scenery/Ramps.h"

#include <algorithm>
#include <cmath>

namespace scenery {

Canvas crop(const Canvas& canvas, int x, int y, int width, int height) {
    Canvas part(width, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) part.set(i, j, canvas.at(x + i, y + j));
    return part;
}

// Right and bottom edges are excluded, so rectangles sharing an edge never claim the same pixel.
// From 3 to 13 it covers pixels 3 to 12.
Mask rect(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

Mask ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
}

Mask roundRect(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
        // Clamping finds the nearest point of the inner rectangle, shrunk by the radius. The
        // radius must not exceed half the shorter side, or clamp gets its limits in the wrong
        // order.
        const float cx = std::clamp(x, x0 + radius, x1 - radius);
        const float cy = std::clamp(y, y0 + radius, y1 - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

Mask capsule(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        const float vx = x1 - x0, vy = y1 - y0;
        const float len2 = vx * vx + vy * vy;
        // t is the place along the segment nearest to the point; holding it within 0 to 1 rounds
        // the ends. A segment of no length becomes a disc.
        float t = len2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / len2 : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        const float px = x0 + t * vx - x, py = y0 + t * vy - y;
        return px * px + py * py <= radius * radius;
    };
}

Mask polygon(std::vector<Pt> points) {
    return [pts = std::move(points)](float x, float y) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Pt &a = pts[i], &b = pts[j];
            // Each edge crossed to the right of the point flips the result. A level edge fails the
            // first test, so the division never meets a zero height.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
}

Mask unite(Mask a, Mask b) {
    return [=](float x, float y) { return a(x, y) || b(x, y); };
}
Mask subtract(Mask a, Mask b) {
    return [=](float x, float y) { return a(x, y) && !b(x, y); };
}
Mask intersect(Mask a, Mask b) {
    return [=](float x, float y) { return a(x, y) && b(x, y); };
}

// Painter calls this when it is constructed, so the palette must be loaded before any Painter is
// made, or the lookup throws.
Rgba outlineColor() {
    return ramps::colour("black");
}

namespace {

struct Box {
    // Starts inside out, so the first covered pixel sets all four sides; x1 and y1 are inclusive.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0; }
};

// Shade index for a surface normal (y down) against the light from the top left; inside a
// band of the dither width around each step the two shades mix.
int shadeForNormal(float nx, float ny, float nz, float dither, int x, int y) {
    const float lx = -0.55f, ly = -0.6f, lz = 0.58f;  // normalised
    // A surface facing the viewer (0, 0, 1) gives 0.58, which passes two of the three steps: shade
    // 2, the base.
    const float d = nx * lx + ny * ly + nz * lz;
    const float steps[3] = {0.05f, 0.42f, 0.86f};
    int s = 0;
    for (float step : steps) {
        // With dither 0.2 the step at 0.42 blends from 0.32 to 0.52; at 0.47 t is 0.75, and pixels
        // whose threshold is lower get the lighter shade.
        const float t = dither > 0 ? (d - step) / dither + 0.5f : (d > step ? 1.0f : 0.0f);
        if (t >= 1.0f || (t > 0.0f && t > bayer(x, y))) ++s;
    }
    return s;
}

}  // namespace

void Painter::fill(const Mask& mask, const Shades& ramp, Light light, bool seam) {
    const int w = pm_.width(), h = pm_.height();
    std::vector<char> in(static_cast<std::size_t>(w) * h, 0);
    Box box;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask(x + 0.5f, y + 0.5f)) {
                in[static_cast<std::size_t>(y) * w + x] = 1;
                box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
            }
    if (box.empty()) return;
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && in[static_cast<std::size_t>(y) * w + x];
    };
    // The last pixel is inclusive, hence the + 1: columns 3 to 12 have their centre at 8 and a
    // half width of 5.
    const float cx = (box.x0 + box.x1 + 1) * 0.5f, cy = (box.y0 + box.y1 + 1) * 0.5f;
    const float rx = std::max(0.5f, (box.x1 + 1 - box.x0) * 0.5f);
    const float ry = std::max(0.5f, (box.y1 + 1 - box.y0) * 0.5f);
    std::vector<Rgba> out(in.size());
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x) {
            if (!inside(x, y)) continue;
            const float nx = std::clamp((x + 0.5f - cx) / rx, -1.0f, 1.0f);
            const float ny = std::clamp((y + 0.5f - cy) / ry, -1.0f, 1.0f);
            int s = 2;
            switch (light) {
                case Light::flat:
                    break;
                case Light::edge:
                    // Top and left are tested first, so a line one pixel thick is all highlight.
                    if (!inside(x, y - 1) || !inside(x - 1, y))
                        s = 3;
                    else if (!inside(x, y + 1) || !inside(x + 1, y))
                        s = 1;
                    break;
                case Light::sphere: {
                    // Corners of the bounding box lie beyond the ball; the cap keeps the square
                    // root from going negative there.
                    const float r2 = std::min(1.0f, nx * nx + ny * ny);
                    s = shadeForNormal(nx, ny, std::sqrt(1.0f - r2), dither_, x, y);
                    break;
                }
                case Light::cylinderY:
                    // The fixed upward tilt adds 0.21 to the light at every height. The middle
                    // gets 0.79, the base shade, and the right edge -0.34, the darkest.
                    s = shadeForNormal(nx, -0.35f, std::sqrt(std::max(0.0f, 1.0f - nx * nx)),
                                       dither_, x, y);
                    // The top rim goes one shade lighter, but not past the last index, 3.
                    if (!inside(x, y - 1) && s < 3) s += 1;
                    break;
                case Light::cylinderX:
                    s = shadeForNormal(-0.35f, ny, std::sqrt(std::max(0.0f, 1.0f - ny * ny)),
                                       dither_, x, y);
                    if (!inside(x - 1, y) && s < 3) s += 1;
                    break;
            }
            Rgba c = ramp.shade[s];
            // The new shape gives up its own border pixel for the seam. Neighbours that are
            // already ink don't count, which keeps seams from growing two pixels thick.
            if (seam) {
                const int nbx[4] = {x - 1, x + 1, x, x}, nby[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k)
                    if (!inside(nbx[k], nby[k]) && pm_.opaque(nbx[k], nby[k]) &&
                        pm_.at(nbx[k], nby[k]) != ink_) {
                        c = ink_;
                        break;
                    }
            }
            out[static_cast<std::size_t>(y) * w + x] = c;
        }
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x)
            if (inside(x, y)) pm_.set(x, y, out[static_cast<std::size_t>(y) * w + x]);
}

}  // namespace scenery
