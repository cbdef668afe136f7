// SPDX-License-Identifier: MIT
#pragma once
// The SDL2 backend of Renderer, for the engine's application layer and benchmarks: an accelerated
// renderer on a window, or the software renderer on an ARGB8888 surface for headless runs.

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class SdlRenderer final : public Renderer {
  public:
    /// An accelerated renderer on `window` (the software one when none is available); nullptr
    /// (logged) when neither can be made.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window);
    /// The software renderer on a new surface of that many pixels; nullptr (logged) on failure.
    static std::unique_ptr<SdlRenderer> forSurface(int width, int height);
    ~SdlRenderer() override;

    int pixelWidth() const override;
    int pixelHeight() const override;
    void beginFrame(const Affine& designToPixels, Color4B clear) override;
    void drawTexture(const TextureDraw& draw) override;
    void fillRect(const Affine& transform, Size size, const QuadColors& colors,
                  BlendMode blend) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    bool savePNG(const std::string& path) override;
    void present() override;
    const Affine& designToPixels() const override { return view_; }
    std::uint32_t drawCalls() const override { return drawCalls_; }

    /// Follows a window whose drawable size changed (a window renderer only).
    void refreshOutputSize();
    /// The SDL renderer underneath, for measuring against plain SDL calls.
    SDL_Renderer* sdl() const { return renderer_; }
    /// The surface a headless renderer draws on (nullptr for a window).
    SDL_Surface* surface() const { return surface_; }

  private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Texture* uploaded(const Texture& texture);
    /// The quad (0, 0)..size mapped by `toPixels` falls wholly outside the surface or the clip.
    bool missesDrawingArea(const Affine& toPixels, Size size) const;
    void drawTriangles(SDL_Texture* texture, const TextureDraw& draw, const Affine& toPixels);
    void applyClip();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::uint64_t serial_ = 0;
    int width_ = 0;
    int height_ = 0;
    Affine view_;
    std::vector<SDL_Rect> clips_;
    std::uint32_t drawCalls_ = 0;
};

}  // namespace eng
