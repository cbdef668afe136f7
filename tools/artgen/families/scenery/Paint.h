// SPDX-License-Identifier: MIT
// Shape painting for the scenery, icon and item images: filled shapes shaded with
// the game's one light (from the top left), then a dark outline around the silhouette.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Rng.h"

namespace scenery {

using art::bayer;
using art::Canvas;
using art::Pt;
using art::Rgba;
using art::Rng;

inline constexpr Rgba white{255, 255, 255, 255};

/// The part of a canvas inside the rectangle.
Canvas crop(const Canvas& canvas, int x, int y, int width, int height);

/// Four shades of one material, darkest first: core shadow, shadow, base, highlight.
struct Shades {
    Rgba shade[4];
};

/// A shape: true for the pixel centres (x + 0.5, y + 0.5) it covers.
using Mask = std::function<bool(float x, float y)>;

Mask rect(float x0, float y0, float x1, float y1);
Mask ellipse(float cx, float cy, float rx, float ry);
Mask roundRect(float x0, float y0, float x1, float y1, float radius);
/// A thick segment with round ends.
Mask capsule(float x0, float y0, float x1, float y1, float radius);
Mask polygon(std::vector<Pt> points);
Mask unite(Mask a, Mask b);
Mask subtract(Mask a, Mask b);
Mask intersect(Mask a, Mask b);

/// How a filled shape takes the light.
enum class Light {
    flat,       // base shade only
    edge,       // lit top and left rims, shaded bottom and right rims
    sphere,     // a ball lit from the top left
    cylinderY,  // upright cylinder: light on the left
    cylinderX,  // lying cylinder: light on top
};

/// The outline colour every image shares: the palette's black.
Rgba outlineColor();

class Painter {
  public:
    explicit Painter(Canvas& target) : pm_(target) {}
    /// Colour of seams and outlines; far scenery uses a softer one than the sprites.
    void setInk(Rgba ink) { ink_ = ink; }
    /// Big scenery blends its light bands with an ordered dither of this width (0: hard bands).
    void setDither(float width) { dither_ = width; }
    /// Fills a shape. Where it borders paint already there, a dark seam keeps the parts apart.
    void fill(const Mask& mask, const Shades& ramp, Light light = Light::edge, bool seam = true);
    void dot(int x, int y, Rgba color) { pm_.set(x, y, color); }
    void line(int x0, int y0, int x1, int y1, Rgba color) {
        pm_.line({static_cast<float>(x0), static_cast<float>(y0)},
                 {static_cast<float>(x1), static_cast<float>(y1)}, color);
    }
    /// Dark outline around everything drawn so far (4-connected, so corners stay soft).
    void outline() { pm_.outline(ink_); }

  private:
    Canvas& pm_;
    Rgba ink_ = outlineColor();
    float dither_ = 0.0f;
};

}  // namespace scenery
