// SPDX-License-Identifier: MIT
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

Rgba Canvas::at(int x, int y) const {
    if (!inside(x, y)) return kClear;
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void Canvas::set(int x, int y, Rgba c) {
    if (inside(x, y)) pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
}

// Any alpha above 0 counts as opaque here, and the old alpha is replaced by that of `c`.
void Canvas::paint(int x, int y, Rgba c) {
    if (opaque(x, y)) set(x, y, c);
}

void Canvas::fill(Rgba c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

// The frame lies inside the w x h box: with x = 2 and w = 4 the vertical sides are columns 2 and
// 5.
void Canvas::rect(int x, int y, int w, int h, Rgba c) {
    for (int i = x; i < x + w; ++i) set(i, y, c), set(i, y + h - 1, c);
    for (int j = y; j < y + h; ++j) set(x, j, c), set(x + w - 1, j, c);
}

void Canvas::line(Pt a, Pt b, Rgba c) {
    // Floor, not a plain cast, which would round -0.5 towards zero and put the point in pixel 0
    // instead of -1.
    int x0 = static_cast<int>(std::floor(a.x)), y0 = static_cast<int>(std::floor(a.y));
    const int x1 = static_cast<int>(std::floor(b.x)), y1 = static_cast<int>(std::floor(b.y));
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term, with `dy` held negative so that one sum serves all directions. From
    // (0,0) to (3,1) it starts at 3 - 1 = 2 and sets (0,0), (1,0), (2,1), (3,1).
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Canvas::thickLine(Pt a, Pt b, float radius, Rgba c) {
    // So small a brush can fall between pixel centres and set nothing, which would leave gaps.
    if (radius <= 0.5f) return line(a, b, c);
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // Two stamps or more per pixel of length keep the stroke closed. The minimum of 1 avoids
    // dividing by zero when both ends coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        fillEllipse({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, radius, radius, c);
    }
}

bool insideEllipse(int x, int y, Pt centre, float rx, float ry) {
    const float u = (static_cast<float>(x) + 0.5f - centre.x) / rx;
    const float v = (static_cast<float>(y) + 0.5f - centre.y) / ry;
    return u * u + v * v <= 1.0f;
}

void Canvas::fillEllipse(Pt centre, float rx, float ry, Rgba c) {
    forEachInEllipse(centre, rx, ry, [&](int x, int y) { set(x, y, c); });
}

void Canvas::ellipse(Pt centre, float rx, float ry, Rgba c) {
    forEachInEllipse(centre, rx, ry, [&](int x, int y) {
        // The ring is made of inside pixels with a neighbour outside, so it never reaches beyond
        // the filled ellipse of the same size.
        if (!insideEllipse(x - 1, y, centre, rx, ry) || !insideEllipse(x + 1, y, centre, rx, ry) ||
            !insideEllipse(x, y - 1, centre, rx, ry) || !insideEllipse(x, y + 1, centre, rx, ry))
            set(x, y, c);
    });
}

// Even-odd scanline fill: each row's centre line is cut by the edges, and the sorted crossings are
// filled in pairs. Self-overlapping areas can therefore stay empty.
void Canvas::fillPolygon(const std::vector<Pt>& points, Rgba c) {
    if (points.size() < 3) return;
    float top = points[0].y, bottom = points[0].y;
    for (const Pt& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        std::vector<float> crossings;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Pt& a = points[i];
            const Pt& b = points[(i + 1) % points.size()];
            // Counting a point on the line as one fixed side gives an even number of crossings
            // even through a vertex. It also skips horizontal edges, whose height of 0 would be
            // the divisor below.
            if ((a.y <= cy) == (b.y <= cy)) continue;
            crossings.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Keeps the pixels whose centres lie between the crossings: 1.2 to 4.0 gives 1 to 3,
            // with centres 1.5 to 3.5.
            const int from = static_cast<int>(std::ceil(crossings[i] - 0.5f));
            const int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5f));
            for (int x = from; x <= to; ++x) set(x, y, c);
        }
    }
}

void Canvas::polygon(const std::vector<Pt>& points, Rgba c) {
    for (std::size_t i = 0; i < points.size(); ++i)
        line(points[i], points[(i + 1) % points.size()], c);
}

float bayer(int x, int y) {
    static constexpr int kMatrix[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // `& 3` repeats the matrix in both directions, also for negative coordinates. The half step
    // puts thresholds between 1/32 and 31/32, so levels 0 and 1 give pure colours.
    return (static_cast<float>(kMatrix[y & 3][x & 3]) + 0.5f) / 16.0f;
}

// The pattern hangs on canvas coordinates, not on the rectangle, so neighbouring rectangles join
// without a seam. Level 0.5 turns 8 of every 16 pixels to `b`.
void Canvas::ditherRect(int x, int y, int w, int h, Rgba a, Rgba b, float level) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, bayer(i, j) < level ? b : a);
}

void Canvas::outline(Rgba c) {
    // Neighbours are read from a copy; otherwise fresh outline pixels would count as shape and the
    // outline would spread.
    const Canvas before = *this;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (before.opaque(x, y)) continue;
            if (before.opaque(x - 1, y) || before.opaque(x + 1, y) || before.opaque(x, y - 1) ||
                before.opaque(x, y + 1))
                set(x, y, c);
        }
}

void Canvas::recolour(Rgba from, Rgba to) {
    // Each pixel keeps its own alpha and that of `to` is ignored. Clear pixels are skipped because
    // `kClear` has the same r, g and b as black.
    for (Rgba& p : pixels_)
        if (!p.clear() && p.sameRgb(from)) p = to.withAlpha(p.a);
}

void Canvas::blit(const Canvas& src, int x, int y, bool flipX) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) {
            // Mirrors the column when flipped: in a source 5 wide, i = 0 reads column 4. Clear
            // source pixels leave the target as it was.
            const Rgba p = src.at(flipX ? src.width() - 1 - i : i, j);
            if (!p.clear()) set(x + i, y + j, p);
        }
}

Canvas Canvas::flippedX() const {
    Canvas out(width_, height_);
    out.blit(*this, 0, 0, true);
    return out;
}

Canvas Canvas::enlarged(int factor) const {
    Canvas out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) out.set(x, y, at(x / factor, y / factor));
    return out;
}

Canvas Canvas::resampled(int width, int height) const {
    Canvas out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.set(x, y, at(x * width_ / std::max(1, width), y * height_ / std::max(1, height)));
    return out;
}

}  // namespace art
