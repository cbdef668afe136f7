// SPDX-License-Identifier: MIT
#pragma once
// Inside of a Texture, for the engine's SDL code only: the pixels and their copy in the renderer.

#include <SDL.h>

#include <cstdint>

namespace eng {

struct TextureImpl {
    /// Takes ownership of `pixels` (converted to ARGB8888 when it is in another format).
    explicit TextureImpl(SDL_Surface* pixels);
    ~TextureImpl();
    TextureImpl(const TextureImpl&) = delete;
    TextureImpl& operator=(const TextureImpl&) = delete;

    SDL_Surface* surface = nullptr;
    bool nearest = false;

    // The uploaded copy belongs to one renderer; `uploadedBy` tells which, so a copy made by a
    // renderer that has since gone (and took its textures with it) is never touched.
    SDL_Texture* uploaded = nullptr;
    std::uint64_t uploadedBy = 0;
};

/// Serial of the SDL renderer alive now (0 when none); each new one gets a new serial.
std::uint64_t liveRendererSerial();
void setLiveRendererSerial(std::uint64_t serial);

}  // namespace eng
