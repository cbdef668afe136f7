// SPDX-License-Identifier: MIT
#pragma once
// An RGBA pixel canvas with the drawing tools of a pixel artist. Origin top left, y down;
// shapes take float coordinates so that a generator can place them between pixels.

#include <vector>

#include "tools/artgen/Color.h"

namespace art {

struct Pt {
    float x = 0;
    float y = 0;
};

class Canvas {
  public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    /// Outside the canvas reads as clear.
    Rgba at(int x, int y) const;
    bool opaque(int x, int y) const { return !at(x, y).clear(); }
    /// Writes are clipped to the canvas.
    void set(int x, int y, Rgba c);
    /// Writes only where the canvas is already opaque (paint inside a shape).
    void paint(int x, int y, Rgba c);
    const std::vector<Rgba>& pixels() const { return pixels_; }

    void fill(Rgba c);
    void fillRect(int x, int y, int w, int h, Rgba c);
    void rect(int x, int y, int w, int h, Rgba c);
    void line(Pt a, Pt b, Rgba c);
    /// A line drawn with a round brush of the given radius.
    void thickLine(Pt a, Pt b, float radius, Rgba c);
    void fillEllipse(Pt centre, float rx, float ry, Rgba c);
    void ellipse(Pt centre, float rx, float ry, Rgba c);
    void fillPolygon(const std::vector<Pt>& points, Rgba c);
    void polygon(const std::vector<Pt>& points, Rgba c);
    /// Ordered 4x4 Bayer dither: level 0 keeps every pixel `a`, 1 turns every pixel `b`.
    void ditherRect(int x, int y, int w, int h, Rgba a, Rgba b, float level);

    /// Puts a one-pixel outline of colour c around every opaque shape (4-neighbours).
    void outline(Rgba c);
    /// Replaces every pixel of colour `from` (any alpha) with `to`.
    void recolour(Rgba from, Rgba to);

    void blit(const Canvas& src, int x, int y, bool flipX = false);
    Canvas flippedX() const;
    /// Each pixel becomes a factor x factor block (fat pixels for big images).
    Canvas enlarged(int factor) const;
    /// Nearest-neighbour resample to the given size (for the contact sheet).
    Canvas resampled(int width, int height) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

/// True when the pixel centre of (x, y) lies inside the ellipse.
bool insideEllipse(int x, int y, Pt centre, float rx, float ry);

/// Calls visit(x, y) for every pixel whose centre lies inside the ellipse.
template <typename Visit>
void forEachInEllipse(Pt centre, float rx, float ry, Visit visit) {
    const int x0 = static_cast<int>(centre.x - rx) - 2, x1 = static_cast<int>(centre.x + rx) + 2;
    const int y0 = static_cast<int>(centre.y - ry) - 2, y1 = static_cast<int>(centre.y + ry) + 2;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (insideEllipse(x, y, centre, rx, ry)) visit(x, y);
}
/// Threshold of the 4x4 Bayer matrix at (x, y), in (0, 1).
float bayer(int x, int y);

}  // namespace art
