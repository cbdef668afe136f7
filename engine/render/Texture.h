// SPDX-License-Identifier: MIT
#pragma once
// An image the renderer can draw: pixels kept in memory and uploaded to the renderer the first
// time they are drawn. Textures are shared (reference counted); the TextureCache holds the ones
// loaded by file name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace eng {

struct TextureImpl;

class Texture : public Object {
  public:
    /// Loads an image file at a full path; nullptr (logged) when it cannot be read.
    static Ref<Texture> loadFile(const std::string& path);

    /// From `width` x `height` pixels, 0xAARRGGBB, rows top to bottom; nullptr when the size is
    /// not positive or does not match.
    static Ref<Texture> fromPixels(int width, int height, const std::vector<std::uint32_t>& argb);

    explicit Texture(std::unique_ptr<TextureImpl> impl);
    ~Texture() override;

    int pixelWidth() const;
    int pixelHeight() const;

    /// Nearest-neighbour (aliased) sampling when scaled, for pixel art; smooth by default.
    void setNearestFilter(bool nearest);
    bool nearestFilter() const;

    TextureImpl& impl() const { return *impl_; }

  private:
    std::unique_ptr<TextureImpl> impl_;
};

}  // namespace eng
