// SPDX-License-Identifier: MIT
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/QuadPlacement.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureImpl.h"

namespace eng {
namespace {

// SDL turns coordinates into ints and fixed-point numbers inside; far beyond any screen (a drag
// to y = 1e12) they overflow and crash it. Nothing SDL is given lies further out than this.
constexpr float kFarPixels = 1 << 20;

bool isNear(float v) {
    return v >= -kFarPixels && v <= kFarPixels;  // false for NaN too
}

float keptNear(float v) {
    return std::isnan(v) ? 0.f : std::clamp(v, -kFarPixels, kFarPixels);
}

std::uint64_t gNextSerial = 1;

SDL_BlendMode sdlBlend(BlendMode blend) {
    // The software renderer refuses a composed ONE/ONE mode; SDL's additive mode (source by its
    // alpha, plus destination) gives the same flash on opaque art.
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color sdlColor(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window) {
    // In step with the display where it offers that; the frame loop paces itself either way.
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
        logWarn("render", "no accelerated renderer (", SDL_GetError(), "); drawing in software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        logError("render", "cannot create a renderer: ", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0)
        logInfo("render", info.name ? info.name : "a renderer",
                (info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", in step with the display"
                                                         : ", paced by the frame loop alone");
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::forSurface(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        logError("render", "cannot create a ", width, " x ", height, " surface: ", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        logError("render", "cannot create the software renderer: ", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), serial_(gNextSerial++) {
    setLiveRendererSerial(serial_);
    refreshOutputSize();
}

SdlRenderer::~SdlRenderer() {
    // SDL destroys the renderer's textures with it; the serial keeps textures from touching them.
    if (liveRendererSerial() == serial_) setLiveRendererSerial(0);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SdlRenderer::refreshOutputSize() {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

int SdlRenderer::pixelWidth() const {
    return width_;
}

int SdlRenderer::pixelHeight() const {
    return height_;
}

void SdlRenderer::beginFrame(const Affine& designToPixels, Color4B clear) {
    view_ = designToPixels;
    drawCalls_ = 0;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderer::uploaded(const Texture& texture) {
    TextureImpl& t = texture.impl();
    SDL_Surface* pixels = t.pixels();
    if (!pixels) return nullptr;
    if (!t.uploaded || t.uploadedBy != serial_) {
        t.uploaded = SDL_CreateTextureFromSurface(renderer_, pixels);
        t.uploadedBy = serial_;
        if (!t.uploaded) {
            logWarn("render", "cannot upload a texture: ", SDL_GetError());
            return nullptr;
        }
    }
    SDL_SetTextureScaleMode(t.uploaded, t.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t.uploaded;
}

bool SdlRenderer::missesDrawingArea(const Affine& toPixels, Size size) const {
    const Rect box = toPixels.boundsOf(size);
    const float left = box.minX(), right = box.maxX(), top = box.minY(), bottom = box.maxY();
    const SDL_Rect area = clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
    // A pixel of slack for the rounding of edges and turned copies: only what surely misses goes.
    constexpr float kSlack = 1.f;
    return right < static_cast<float>(area.x) - kSlack ||
           bottom < static_cast<float>(area.y) - kSlack ||
           left > static_cast<float>(area.x + area.w) + kSlack ||
           top > static_cast<float>(area.y + area.h) + kSlack;
}

void SdlRenderer::drawTexture(const TextureDraw& d) {
    if (!d.texture || d.color.a == 0 || d.size.width == 0.f || d.size.height == 0.f) return;
    const Affine m = d.transform.then(view_);
    // Off the surface (most of the turning star field, coins flying out): no upload, no SDL call.
    if (missesDrawingArea(m, d.size)) return;
    SDL_Texture* tex = uploaded(*d.texture);
    if (!tex) return;
    const QuadPlacement p = placeQuad(m, d.size, d.flipX);
    const SDL_Rect src{static_cast<int>(d.source.origin.x), static_cast<int>(d.source.origin.y),
                       static_cast<int>(d.source.size.width),
                       static_cast<int>(d.source.size.height)};
    // A picture reaching that far out cannot be cut to the screen without distorting it, and
    // no real one does: it is not drawn.
    if (!isNear(p.x) || !isNear(p.y) || !isNear(p.x + p.width) || !isNear(p.y + p.height)) return;
    SDL_FRect dst{p.x, p.y, p.width, p.height};
    if (p.angle == 0.0) {
        // Whole-pixel edges, so sprites laid edge to edge (ground tiles) meet without a seam.
        const float x0 = std::round(p.x);
        const float y0 = std::round(p.y);
        dst = SDL_FRect{x0, y0, std::round(p.x + p.width) - x0, std::round(p.y + p.height) - y0};
    }
    SDL_SetTextureColorMod(tex, d.color.r, d.color.g, d.color.b);
    SDL_SetTextureAlphaMod(tex, d.color.a);
    SDL_SetTextureBlendMode(tex, sdlBlend(d.blend));
    ++drawCalls_;
    if (p.skewed) {
        drawTriangles(tex, d, m);
        return;
    }
    if (p.angle == 0.0 && !p.flipHorizontal && !p.flipVertical) {
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
        return;
    }
    const int flip =
        (p.flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) | (p.flipVertical ? SDL_FLIP_VERTICAL : 0);
    const SDL_FPoint pivot{0.f, 0.f};
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, p.angle, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::drawTriangles(SDL_Texture* tex, const TextureDraw& d, const Affine& toPixels) {
    // The vertex colour carries the tint and opacity here.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    const float tw = static_cast<float>(d.texture->pixelWidth());
    const float th = static_cast<float>(d.texture->pixelHeight());
    float u0 = d.source.minX() / tw;
    float u1 = d.source.maxX() / tw;
    if (d.flipX) std::swap(u0, u1);
    const float vTop = d.source.minY() / th;
    const float vBottom = d.source.maxY() / th;
    const SDL_Color c = sdlColor(d.color);
    const auto vertex = [&](float x, float y, float u, float v) {
        const Vec2 at = toPixels.apply(Vec2(x, y));
        return SDL_Vertex{{keptNear(at.x), keptNear(at.y)}, c, {u, v}};
    };
    const SDL_Vertex v[4] = {vertex(0.f, 0.f, u0, vBottom), vertex(d.size.width, 0.f, u1, vBottom),
                             vertex(0.f, d.size.height, u0, vTop),
                             vertex(d.size.width, d.size.height, u1, vTop)};
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
}

void SdlRenderer::fillRect(const Affine& transform, Size size, const QuadColors& colors,
                           BlendMode blend) {
    if (size.width == 0.f || size.height == 0.f) return;
    const Affine m = transform.then(view_);
    if (missesDrawingArea(m, size)) return;
    const Vec2 corners[4] = {m.apply(Vec2(0.f, 0.f)), m.apply(Vec2(size.width, 0.f)),
                             m.apply(Vec2(0.f, size.height)),
                             m.apply(Vec2(size.width, size.height))};
    ++drawCalls_;
    const bool axisAligned = m.b == 0.f && m.c == 0.f;
    if (colors.isSolid() && axisAligned) {
        // Whole-pixel edges, like unturned textures.
        // Cut to the far bounds, an upright rectangle still covers exactly what it did on screen.
        const float x0 = std::round(keptNear(std::min(corners[0].x, corners[3].x)));
        const float y0 = std::round(keptNear(std::min(corners[0].y, corners[3].y)));
        const float x1 = std::round(keptNear(std::max(corners[0].x, corners[3].x)));
        const float y1 = std::round(keptNear(std::max(corners[0].y, corners[3].y)));
        const SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
        const Color4B c = colors.bottomLeft;
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // Gradients and turned rectangles go through two coloured triangles.
    const Color4B cs[4] = {colors.bottomLeft, colors.bottomRight, colors.topLeft, colors.topRight};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = SDL_Vertex{{keptNear(corners[i].x), keptNear(corners[i].y)}, sdlColor(cs[i]), {}};
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlRenderer::pushClip(const Rect& designRect) {
    Vec2 a = view_.apply(designRect.origin);
    Vec2 b = view_.apply(Vec2(designRect.maxX(), designRect.maxY()));
    for (Vec2* corner : {&a, &b}) *corner = Vec2(keptNear(corner->x), keptNear(corner->y));
    const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
    const int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    const int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips_.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&r, &clips_.back(), &both)) both = SDL_Rect{x0, y0, 0, 0};
        r = both;
    }
    clips_.push_back(r);
    applyClip();
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL treats an empty clip rectangle as "no clip"; a one-pixel clip outside the surface
    // draws nothing, which is what an empty intersection means.
    SDL_Rect r = clips_.back();
    if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlRenderer::savePNG(const std::string& path) {
    SDL_RenderFlush(renderer_);
    bool ok = false;
    std::string why = "cannot read the frame";
    if (surface_) {
        ok = savePngFile(surface_, path, why);
    } else if (SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32,
                                                                  SDL_PIXELFORMAT_ARGB8888)) {
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                  shot->pitch) == 0 &&
             savePngFile(shot, path, why);
        SDL_FreeSurface(shot);
    }
    if (!ok) logError("render", "cannot write the frame to ", path, ": ", why);
    return ok;
}

void SdlRenderer::present() {
    if (surface_) {
        SDL_RenderFlush(renderer_);
        return;
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace eng
