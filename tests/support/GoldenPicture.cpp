// SPDX-License-Identifier: MIT
#include "GoldenPicture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace golden {
namespace {

// Rows are stepped in bytes by the pitch, which may be wider than the pixels of a row; only then
// is x counted in 32-bit pixels.
std::uint32_t& pixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                            y * s->pitch)[x];
}

// Sums over the low three bytes, so alpha does not count. A difference of 24 in every channel
// gives 1728, exactly kPixelError and still accepted; 25 in each gives 1875 and is off.
int squaredDistance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int d =
            static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu);
        sum += d * d;
    }
    return sum;
}

}  // namespace

Surface loadArgb(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface};
}

void expectMatches(SDL_Surface* picture, const std::string& goldenName, const std::string& label) {
    const std::string path = std::string(YARVEL_TEST_DATA) + "/golden/" + goldenName + ".png";
    Surface actual(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    ASSERT_TRUE(actual);
    if (const char* update = std::getenv("YARVEL_UPDATE_GOLDEN"); update && *update == '1') {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_EQ(IMG_SavePNG(actual.get(), path.c_str()), 0);
        GTEST_SKIP() << "wrote " << path;
    }
    Surface expected = loadArgb(path);
    ASSERT_TRUE(expected) << "no golden picture " << path << " (YARVEL_UPDATE_GOLDEN=1 makes it)";
    // The loop reads both pictures at the same coordinates, so unequal sizes must stop here.
    ASSERT_EQ(expected->w, actual->w);
    ASSERT_EQ(expected->h, actual->h);
    Surface diff(
        SDL_CreateRGBSurfaceWithFormat(0, actual->w, actual->h, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    long off = 0;
    for (int y = 0; y < actual->h; ++y)
        for (int x = 0; x < actual->w; ++x) {
            const std::uint32_t a = pixelAt(actual.get(), x, y);
            const std::uint32_t e = pixelAt(expected.get(), x, y);
            const bool bad = squaredDistance(a, e) > kPixelError;
            off += bad;
            // Matching pixels show the golden picture at half brightness, so the red stands out.
            // The mask clears each channel's lowest bit to keep the shift from carrying it into
            // the next channel.
            pixelAt(diff.get(), x, y) = bad ? 0xFFFF0000u : 0xFF000000u | ((e & 0xFEFEFEu) >> 1);
        }
    const double share = static_cast<double>(off) / (actual->w * actual->h);
    if (share <= kOffShare) return;
    const std::string actualPath = std::filesystem::absolute(label + ".actual.png").string();
    const std::string diffPath = std::filesystem::absolute(label + ".diff.png").string();
    IMG_SavePNG(actual.get(), actualPath.c_str());
    IMG_SavePNG(diff.get(), diffPath.c_str());
    ADD_FAILURE() << off << " pixels (" << share * 100 << " %) differ from " << path << "; see "
                  << actualPath << " and " << diffPath
                  << ". If a picture it shows changed on purpose, write it again with "
                  << "YARVEL_UPDATE_GOLDEN=1 and look at it.";
}

}  // namespace golden
