// SPDX-License-Identifier: MIT
#pragma once
// What the scene graph draws with. Everything is given in design space (y up); the backend maps it
// to the surface's pixels with the view set at the start of each frame. The game never sees which
// backend draws: a window or, headless, an in-memory surface.

#include <cstdint>
#include <string>

#include "engine/base/Types.h"

namespace eng {

class Texture;

enum class BlendMode : std::uint8_t {
    /// Source over destination by the source's alpha.
    Normal,
    /// Source added to destination: the bright hit flash.
    Additive,
};

/// Corner colours of a filled rectangle: one colour everywhere, or a gradient.
struct QuadColors {
    Color4B bottomLeft, bottomRight, topLeft, topRight;

    static constexpr QuadColors solid(Color4B c) { return {c, c, c, c}; }
    static constexpr QuadColors vertical(Color4B bottom, Color4B top) {
        return {bottom, bottom, top, top};
    }
    constexpr bool isSolid() const {
        return bottomLeft == bottomRight && bottomLeft == topLeft && bottomLeft == topRight;
    }
};

/// One textured quad.
struct TextureDraw {
    const Texture* texture = nullptr;
    /// Part of the texture, in texture pixels, origin top left.
    Rect source;
    /// The quad spans (0, 0)..size in the space `transform` maps from.
    Size size;
    /// Quad space to design space.
    Affine transform;
    /// Multiplied into every texel; alpha is the opacity.
    Color4B color;
    BlendMode blend = BlendMode::Normal;
    /// Mirrors the texture left to right inside the quad.
    bool flipX = false;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    /// Size of the drawing surface in pixels.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    /// Starts a frame: clears the surface and maps design space to pixels with `designToPixels`.
    virtual void beginFrame(const Affine& designToPixels, Color4B clear) = 0;
    virtual void drawTexture(const TextureDraw& draw) = 0;
    /// Fills the rectangle (0, 0)..size of the space `transform` maps to design space.
    virtual void fillRect(const Affine& transform, Size size, const QuadColors& colors,
                          BlendMode blend = BlendMode::Normal) = 0;
    /// Limits drawing to an axis-aligned design-space rectangle until `popClip`; nested clips
    /// intersect.
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;

    /// Writes what has been drawn in this frame so far as a PNG; false (logged) on failure.
    virtual bool savePNG(const std::string& path) = 0;
    /// Shows the frame (a no-op for an in-memory surface).
    virtual void present() = 0;

    /// Design space to the surface's pixels, as set by `beginFrame`.
    virtual const Affine& designToPixels() const = 0;

    /// Draw calls issued since `beginFrame`.
    virtual std::uint32_t drawCalls() const = 0;
};

}  // namespace eng
