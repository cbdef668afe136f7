// SPDX-License-Identifier: MIT
#pragma once
// A drawn picture held against its golden copy in tests/data/golden/, with a tolerance for the
// small differences of text rasterisation. After a change meant to alter a picture, write it
// again with YARVEL_UPDATE_GOLDEN=1 (cd build/asan && YARVEL_UPDATE_GOLDEN=1 ctest -R Golden) and
// look at it before committing.

#include <SDL.h>

#include <memory>
#include <string>

namespace golden {

/// A pixel is off when its squared RGB distance passes about 24 levels a channel; the picture
/// matches while at most half a percent of its pixels are off.
inline constexpr int kPixelError = 3 * 24 * 24;
inline constexpr double kOffShare = 0.005;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// An image file as ARGB8888 pixels; empty when it cannot be read.
Surface loadArgb(const std::string& path);

/// Compares `picture` with tests/data/golden/<golden>.png (or, with YARVEL_UPDATE_GOLDEN=1, writes
/// it there and skips). A mismatch fails the test and leaves <label>.actual.png and
/// <label>.diff.png (off pixels in red) in the working folder.
void expectMatches(SDL_Surface* picture, const std::string& golden, const std::string& label);
inline void expectMatches(SDL_Surface* picture, const std::string& golden) {
    expectMatches(picture, golden, golden);
}

}  // namespace golden
