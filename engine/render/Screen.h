// SPDX-License-Identifier: MIT
#pragma once
// How design units map to the window's pixels. The game is laid out once for a phone-shaped play
// area, chosen at start, and that picture is scaled to fit whatever the window is, whole, with
// bars on the sides or at the top and bottom: resizing or going full screen scales the same
// picture and never lays it out again. A window wider than tall at start gets two such columns
// side by side: the visible part (the game's field) on the left and a side panel of the same
// size on the right, where the game shows what would cover the field on a phone. Also the
// content scale factor of the art.

#include "engine/base/Types.h"

namespace eng {

enum class ResolutionPolicy {
    /// The design width spans the play area; the height follows the play area's shape.
    FixedWidth,
    /// Scaled uniformly until the play area is covered; what overflows is cropped.
    NoBorder,
};

class Screen {
  public:
    static Screen& instance();

    /// The play area's shape (height over width) for a window of `pixels`: its own when it lies
    /// between a 9:16 and a 9:20 phone, else 9:16.
    static float playShapeFor(Size pixels);
    /// Fixes the play area's shape (height over width) for the run; the policy is applied again.
    void setPlayShape(float heightPerWidth);
    float playShape() const { return shape_; }
    /// The shape (height over width) of the play area a window of `pixels` lays out, the side
    /// panel included: the shape a new window on a screen of that size takes.
    static float windowShapeFor(Size pixels);
    /// Whether a window of `pixels` at start gets the side panel: it is wider than tall.
    static bool wantsSidePanel(Size pixels);
    /// The layout a window of `pixels` gets at start: the side panel or not, and the shape of
    /// one column (the play shape of half the window beside a panel, else of the whole window).
    void layOutFor(Size pixels);
    /// Adds or removes the side panel; the policy is applied again.
    void setSidePanel(bool sidePanel);
    bool hasSidePanel() const { return sidePanel_; }

    /// The drawable size of the window in pixels; the policy is applied again.
    void setFrameSize(Size pixels);
    Size frameSize() const { return frame_; }

    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// The design size in effect (fixed width: the height is the one the play area's shape gives).
    Size designResolution() const { return design_; }
    ResolutionPolicy policy() const { return policy_; }

    /// Texture pixels per design unit of the art: a sprite is its texture's size divided by it.
    void setContentScaleFactor(float factor);
    float contentScaleFactor() const { return contentScale_; }

    /// The visible part of the design space: the play area, or beside a side panel the field.
    Size visibleSize() const { return visible_.size; }
    Vec2 visibleOrigin() const { return visible_.origin; }
    Rect visibleRect() const { return visible_; }
    /// The side panel in design space, right of the visible part (zero size without one).
    Rect sidePanelRect() const { return panel_; }
    /// What is drawn and touched: the visible part and the side panel.
    Rect playRect() const;
    /// The play area in window pixels (y down), the side panel included; the rest is bars.
    Rect playAreaPixels() const { return playPixels_; }

    /// Window pixels per design unit.
    float pixelsPerUnit() const { return scale_; }
    /// Design space (y up) to window pixels (y down).
    Affine designToPixels() const;
    /// A window pixel position to design space (a point in the bars lands outside the play area).
    Vec2 pixelsToDesign(Vec2 pixel) const;

  private:
    void apply();
    void placePanel();

    float shape_ = 16.f / 9.f;
    bool sidePanel_ = false;
    Size frame_{540.f, 960.f};
    Size requested_{540.f, 960.f};
    Size design_{540.f, 960.f};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    float contentScale_ = 1.f;
    float scale_ = 1.f;
    Vec2 viewportOrigin_;
    Rect visible_{0.f, 0.f, 540.f, 960.f};
    Rect panel_;
    Rect playPixels_{0.f, 0.f, 540.f, 960.f};
};

}  // namespace eng
