// SPDX-License-Identifier: MIT
#include "tests/scenario/FrameColours.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace scenario {

CommonColour mostCommonColour(const std::string& path, PixelBox box) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return {};
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                 SDL_FreeSurface);
    if (!rgba) return {};
    const int right = std::min(box.x + box.width, rgba->w);
    const int bottom = std::min(box.y + box.height, rgba->h);
    std::map<std::tuple<int, int, int>, int> counts;
    int total = 0;
    for (int y = std::max(box.y, 0); y < bottom; ++y) {
        // Rows start pitch bytes apart, which may be more than 4 * w.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = std::max(box.x, 0); x < right; ++x, ++total)
            ++counts[{row[4 * x], row[4 * x + 1], row[4 * x + 2]}];
    }
    if (total == 0) return {};
    const auto best =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [r, g, b] = best->first;
    return {{r, g, b}, static_cast<double>(best->second) / total};
}

}  // namespace scenario
