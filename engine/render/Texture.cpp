// SPDX-License-Identifier: MIT
#include "engine/render/Texture.h"

#include <cstring>

#include "engine/base/Log.h"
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

TextureImpl::TextureImpl(SDL_Surface* pixels) : surface(pixels) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
}

TextureImpl::~TextureImpl() {
    if (uploaded && uploadedBy == liveRendererSerial()) SDL_DestroyTexture(uploaded);
    SDL_FreeSurface(surface);
}

Ref<Texture> Texture::loadFile(const std::string& path) {
    std::string why;
    SDL_Surface* pixels = decodeImageFile(path, why);
    if (!pixels) {
        logWarn("render", "cannot read the image ", path, ": ", why);
        return {};
    }
    auto impl = std::make_unique<TextureImpl>(pixels);
    if (!impl->surface) {
        logWarn("render", "cannot convert the image ", path, ": ", SDL_GetError());
        return {};
    }
    return make<Texture>(std::move(impl));
}

Ref<Texture> Texture::fromPixels(int width, int height, const std::vector<std::uint32_t>& argb) {
    if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * height)
        return {};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    argb.data() + static_cast<std::size_t>(y) * width,
                    sizeof(std::uint32_t) * width);
    return make<Texture>(std::make_unique<TextureImpl>(s));
}

Texture::Texture(std::unique_ptr<TextureImpl> impl) : impl_(std::move(impl)) {}

Texture::~Texture() = default;

int Texture::pixelWidth() const {
    return impl_->surface ? impl_->surface->w : 0;
}

int Texture::pixelHeight() const {
    return impl_->surface ? impl_->surface->h : 0;
}

void Texture::setNearestFilter(bool nearest) {
    impl_->nearest = nearest;
}

bool Texture::nearestFilter() const {
    return impl_->nearest;
}

}  // namespace eng
