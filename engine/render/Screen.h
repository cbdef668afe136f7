#pragma once
// How design units map to the window's pixels: the design resolution and its policy, the content
// scale factor of the art, and the part of the design space that is visible.

#include "engine/base/Types.h"

namespace eng {

enum class ResolutionPolicy {
    /// The design width always spans the window; the height follows the window's aspect ratio.
    FixedWidth,
    /// Scaled uniformly until the window is covered; what overflows is cropped.
    NoBorder,
};

class Screen {
  public:
    static Screen& instance();

    /// The drawable size of the window in pixels; the policy is applied again.
    void setFrameSize(Size pixels);
    Size frameSize() const { return frame_; }

    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// The design size in effect (fixed width: the height is the one the window gives).
    Size designResolution() const { return design_; }
    ResolutionPolicy policy() const { return policy_; }

    /// Texture pixels per design unit of the art: a sprite is its texture's size divided by it.
    void setContentScaleFactor(float factor);
    float contentScaleFactor() const { return contentScale_; }

    /// The visible part of the design space.
    Size visibleSize() const { return visible_.size; }
    Vec2 visibleOrigin() const { return visible_.origin; }
    Rect visibleRect() const { return visible_; }

    /// Window pixels per design unit.
    float pixelsPerUnit() const { return scale_; }
    /// Design space (y up) to window pixels (y down).
    Affine designToPixels() const;
    /// A window pixel position to design space.
    Vec2 pixelsToDesign(Vec2 pixel) const;

  private:
    void apply();

    Size frame_{540.f, 960.f};
    Size requested_{540.f, 960.f};
    Size design_{540.f, 960.f};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    float contentScale_ = 1.f;
    float scale_ = 1.f;
    Vec2 viewportOrigin_;
    Rect visible_{0.f, 0.f, 540.f, 960.f};
};

}  // namespace eng
