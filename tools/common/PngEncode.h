// SPDX-License-Identifier: MIT
#pragma once
// PNG encoding through libpng: 8 bits a channel, no interlace.

#include <cstdint>
#include <vector>

namespace tools {

/// The PNG file's bytes for `width` x `height` pixels of `channels` bytes each (3: RGB, 4: RGBA),
/// row after row from the top. Throws std::runtime_error when libpng fails.
std::vector<std::uint8_t> encodePng(int width, int height, int channels,
                                    const std::uint8_t* pixels);

}  // namespace tools
