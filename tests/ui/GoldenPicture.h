#pragma once
// A drawn picture held against its golden copy in tests/data/golden/, with a tolerance for the
// small differences of text rasterisation. After a change meant to alter the picture, write it
// again with YARVEL_UPDATE_GOLDEN=1 and look at it before committing.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace golden {

/// A pixel is off when its squared RGB distance passes about 24 levels a channel; the picture
/// matches while at most half a percent of its pixels are off.
inline constexpr int kPixelError = 3 * 24 * 24;
inline constexpr double kOffShare = 0.005;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline Surface asArgb(SDL_Surface* loaded) {
    Surface owned(loaded, SDL_FreeSurface);
    if (!owned) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface};
}

inline int squaredDistance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int d =
            static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu);
        sum += d * d;
    }
    return sum;
}

/// Compares `picture` with tests/data/golden/<name>.png; a mismatch leaves <name>.actual.png in
/// the working folder.
inline void expectMatches(SDL_Surface* picture, const std::string& name) {
    const std::string path = std::string(YARVEL_TEST_DATA) + "/golden/" + name + ".png";
    Surface actual = asArgb(SDL_DuplicateSurface(picture));
    ASSERT_TRUE(actual);
    if (const char* update = std::getenv("YARVEL_UPDATE_GOLDEN"); update && *update == '1') {
        ASSERT_EQ(IMG_SavePNG(actual.get(), path.c_str()), 0);
        GTEST_SKIP() << "wrote " << path;
    }
    Surface expected = asArgb(IMG_Load(path.c_str()));
    ASSERT_TRUE(expected) << "no golden picture " << path << " (YARVEL_UPDATE_GOLDEN=1 makes it)";
    ASSERT_EQ(expected->w, actual->w);
    ASSERT_EQ(expected->h, actual->h);
    long off = 0;
    for (int y = 0; y < actual->h; ++y) {
        const auto* a = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(actual->pixels) + y * actual->pitch);
        const auto* e = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch);
        for (int x = 0; x < actual->w; ++x) off += squaredDistance(a[x], e[x]) > kPixelError;
    }
    const double share = static_cast<double>(off) / (actual->w * actual->h);
    if (share <= kOffShare) return;
    const std::string kept = std::filesystem::absolute(name + ".actual.png").string();
    IMG_SavePNG(actual.get(), kept.c_str());
    ADD_FAILURE() << off << " pixels (" << share * 100 << " %) differ from " << path << "; see "
                  << kept << ". If a picture it shows changed on purpose, write it again with "
                  << "YARVEL_UPDATE_GOLDEN=1 and look at it.";
}

}  // namespace golden
