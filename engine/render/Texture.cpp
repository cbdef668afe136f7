// SPDX-License-Identifier: MIT
#include "engine/render/Texture.h"

#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/FramesSeen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/TextureImpl.h"

namespace eng {
namespace {
std::uint64_t gLiveRenderer = 0;
}

std::uint64_t liveRendererSerial() {
    return gLiveRenderer;
}

void setLiveRendererSerial(std::uint64_t serial) {
    gLiveRenderer = serial;
}

TextureImpl::TextureImpl(SDL_Surface* pixels) {
    take(pixels);
}

TextureImpl::TextureImpl(std::string path, int w, int h)
    : width(w), height(h), deferredPath_(std::move(path)) {}

TextureImpl::~TextureImpl() {
    if (uploaded && uploadedBy == liveRendererSerial()) SDL_DestroyTexture(uploaded);
    SDL_FreeSurface(surface_);
}

void TextureImpl::take(SDL_Surface* pixels) {
    surface_ = pixels;
    if (surface_ && surface_->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface_);
        surface_ = converted;
    }
    width = surface_ ? surface_->w : 0;
    height = surface_ ? surface_->h : 0;
}

SDL_Surface* TextureImpl::pixels() {
    if (deferredPath_.empty()) return surface_;
    const std::string path = std::exchange(deferredPath_, {});
    std::string why;
    SDL_Surface* decoded = decodeImageFile(path, why);
    if (!decoded) {
        logWarn("render", "cannot read the image ", path, ": ", why);
        return nullptr;
    }
    // Drawn at the size the header gave, whatever the decoder made of the rest.
    const int w = width, h = height;
    take(decoded);
    if (!surface_) logWarn("render", "cannot convert the image ", path, ": ", SDL_GetError());
    width = w;
    height = h;
    return surface_;
}

Ref<Texture> Texture::loadFile(const std::string& path) {
    // In a run no one sees, an image is only placed and measured: its header is all it needs.
    if (!framesSeen()) {
        if (const auto size = pngFileSize(path))
            return make<Texture>(std::make_unique<TextureImpl>(path, static_cast<int>(size->width),
                                                               static_cast<int>(size->height)));
    }
    std::string why;
    if (SDL_Surface* pixels = decodeImageFile(path, why)) {
        auto impl = std::make_unique<TextureImpl>(pixels);
        if (impl->pixels()) return make<Texture>(std::move(impl));
        why = SDL_GetError();
    }
    logWarn("render", "cannot read the image ", path, ": ", why);
    return {};
}

Ref<Texture> Texture::fromPixels(int width, int height, const std::vector<std::uint32_t>& argb) {
    // The cast makes the product a size_t, so a large size does not overflow int before the
    // comparison.
    if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * height)
        return {};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    // Copied row by row, because a surface's pitch may be longer than width * 4 bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    argb.data() + static_cast<std::size_t>(y) * width,
                    sizeof(std::uint32_t) * width);
    return make<Texture>(std::make_unique<TextureImpl>(s));
}

Texture::Texture(std::unique_ptr<TextureImpl> impl) : impl_(std::move(impl)) {}

Texture::~Texture() = default;

int Texture::pixelWidth() const {
    return impl_->width;
}

int Texture::pixelHeight() const {
    return impl_->height;
}

void Texture::setNearestFilter(bool nearest) {
    impl_->nearest = nearest;
}

bool Texture::nearestFilter() const {
    return impl_->nearest;
}

}  // namespace eng
