// SPDX-License-Identifier: MIT
#pragma once
// Inside of a Texture, for the engine's SDL code only: the pixels and their copy in the renderer.

#include <SDL.h>

#include <cstdint>
#include <string>

namespace eng {

struct TextureImpl {
    /// Takes ownership of `pixels` (converted to ARGB8888 when it is in another format).
    explicit TextureImpl(SDL_Surface* pixels);
    /// An image file whose header gave its size; its pixels are decoded when first asked for.
    TextureImpl(std::string path, int width, int height);
    ~TextureImpl();
    TextureImpl(const TextureImpl&) = delete;
    TextureImpl& operator=(const TextureImpl&) = delete;

    /// The pixels, decoding a deferred file the first time; null when it cannot be decoded.
    SDL_Surface* pixels();

    int width = 0;
    int height = 0;
    bool nearest = false;

    // The uploaded copy belongs to one renderer; `uploadedBy` tells which, so a copy made by a
    // renderer that has since gone (and took its textures with it) is never touched.
    SDL_Texture* uploaded = nullptr;
    std::uint64_t uploadedBy = 0;

  private:
    void take(SDL_Surface* pixels);

    SDL_Surface* surface_ = nullptr;
    /// The file still to decode; empty once decoded (or tried).
    std::string deferredPath_;
};

/// Serial of the SDL renderer alive now (0 when none); each new one gets a new serial.
std::uint64_t liveRendererSerial();
void setLiveRendererSerial(std::uint64_t serial);

}  // namespace eng
