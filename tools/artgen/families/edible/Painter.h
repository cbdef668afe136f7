// SPDX-License-Identifier: MIT
#pragma once
// Drawing food in units of its size: (0, 0) is the middle of the body, one unit its radius,
// y down, the ground at y = 1. Colours are "ramp:step" (shaded along the ramp) or a plain
// palette colour (flat). Each shape is shaded on its own, lit from the top left.

#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Palette.h"

namespace art {

class Painter {
  public:
    Painter(Canvas& canvas, const Palette& pal, Pt origin, float unit)
        : c(canvas), pal(pal), origin_(origin), unit_(unit) {}

    Canvas& c;
    const Palette& pal;

    Pt at(float x, float y) const { return {origin_.x + x * unit_, origin_.y + y * unit_}; }
    float len(float u) const { return u * unit_; }
    float unit() const { return unit_; }
    /// The base colour of a colourRef, and the same colourRef moved `by` steps along its ramp.
    Rgba colour(const std::string& colourRef, int by = 0) const;

    /// A round body shaded as a ball.
    void ball(float x, float y, float rx, float ry, const std::string& colourRef, int spread = 1);
    /// A flat ellipse with rim light and shade.
    void disc(float x, float y, float rx, float ry, const std::string& colourRef);
    void shape(const std::vector<Pt>& units, const std::string& colourRef);
    /// A body whose half width at height v (-1 top .. 1 bottom) is halfWidth(v) * rx, shaded as
    /// a ball.
    void profile(const std::function<float(float)>& halfWidth, float x, float y, float rx, float ry,
                 const std::string& colourRef);
    /// A ball cut flat at height `cut`, keeping the part above it (a dome) or below (a bowl).
    void halfBall(float x, float y, float rx, float ry, const std::string& colourRef, float cut,
                  bool keepAbove);
    void bar(float x0, float y0, float x1, float y1, float r, const std::string& colourRef);
    /// Unshaded marks: a pixel, a line, a small flat ellipse.
    void dot(float x, float y, const std::string& colourRef);
    void line(float x0, float y0, float x1, float y1, const std::string& colourRef);
    void spot(float x, float y, float rx, float ry, const std::string& colourRef);

  private:
    void shadeLayer(Canvas& layer, const std::string& colourRef) const;
    Pt origin_;
    float unit_;
};

}  // namespace art
