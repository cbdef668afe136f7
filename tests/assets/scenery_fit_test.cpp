// SPDX-License-Identifier: MIT
// The scenery and icon images fit the places the game puts them: the panoramas cover the screen
// wherever the day places them, the ground holds the food up, sprites have clear backgrounds.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr float kCsf = 2048.0f / 480.0f;  // design units per texture pixel at scale 1: 1 / kCsf
constexpr float kFieldWidth = 1000.0f;

struct Loaded {
    SDL_Surface* surface = nullptr;
    explicit Loaded(const std::string& folderAndName) {
        const fs::path file = fs::path(YARVEL_ASSET_DIR) / (folderAndName + ".png");
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        if (raw) surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
    ~Loaded() { SDL_FreeSurface(surface); }
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    float width(float scale) const { return static_cast<float>(surface->w) * scale / kCsf; }
    float height(float scale) const { return static_cast<float>(surface->h) * scale / kCsf; }
    Uint8 alpha(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        return row[x * 4 + 3];
    }
};

TEST(SceneryFit, PanoramasCoverTheScreenFromEveryPlaceTheDayPutsThem) {
    // First placed at x = first (negative), later anywhere in [W - width, 0): at the first place
    // the image must still reach the right edge of the field.
    struct Case {
        const char* image;
        float first;
    } cases[] = {{"Background/scroll_bg_far", -1650.0f}, {"Background/hills-scroll", -2200.0f}};
    for (const Case& c : cases) {
        Loaded image(c.image);
        ASSERT_NE(image.surface, nullptr) << c.image;
        EXPECT_GE(c.first + image.width(7.0f), kFieldWidth) << c.image;
    }
}

TEST(SceneryFit, GroundRowsHoldTheFoodAndSpanTheField) {
    // Two rows of tiles at scale 7, the upper one on top of the lower; a food stands at y = 350.
    Loaded upper("Background/tile_grass_02"), lower("Background/tile_grass_05");
    ASSERT_NE(upper.surface, nullptr);
    ASSERT_NE(lower.surface, nullptr);
    const float groundTop = lower.height(7.0f) + upper.height(7.0f);
    EXPECT_GE(groundTop, 350.0f);
    EXPECT_LE(groundTop, 380.0f) << "the food would stand sunk in the grass";
    EXPECT_EQ(upper.surface->w, lower.surface->w);
    EXPECT_GE(30 * upper.width(7.0f), kFieldWidth) << "at most 30 tiles make a row";
    // The lower row is solid: no sky may show through the ground.
    for (int y = 0; y < lower.surface->h; ++y)
        for (int x = 0; x < lower.surface->w; ++x)
            ASSERT_EQ(lower.alpha(x, y), 255) << x << "," << y;
}

TEST(SceneryFit, SpritesHaveClearBackgroundsAndSensibleSizes) {
    struct Case {
        const char* image;
        float scale;
        float minUnits, maxUnits;  // the longer side on screen
    } cases[] = {
        // The HUD puts the coin count 45 units right of the coin icon drawn at scale 12.
        {"Etc/coin", 12.0f, 30, 45},
        {"Etc/cube", 8.0f, 30, 50},
        {"Background/moon", 4.5f, 150, 350},
        {"Background/cloud-0", 7.2f, 100, 260},
        {"Background/cloud-2", 8.0f, 100, 260},
        {"Background/balloon1", 0.4f, 50, 110},
        {"Present/present_coin_normal", 26.0f, 90, 160},
        {"Buff/buff_snow", 14.0f, 40, 70},
        {"Goldbox/quest_1", 18.0f, 50, 90},
        {"Icons/icon_option", 13.0f, 40, 70},
        {"Rental/rental_0", 20.0f, 60, 100},
        {"Skills/skill_168", 20.0f, 60, 100},
    };
    for (const Case& c : cases) {
        Loaded image(c.image);
        ASSERT_NE(image.surface, nullptr) << c.image;
        const float longer = std::max(image.width(c.scale), image.height(c.scale));
        EXPECT_GE(longer, c.minUnits) << c.image;
        EXPECT_LE(longer, c.maxUnits) << c.image;
        const int w = image.surface->w - 1, h = image.surface->h - 1;
        EXPECT_EQ(image.alpha(0, 0) | image.alpha(w, 0) | image.alpha(0, h) | image.alpha(w, h), 0)
            << c.image << ": corners must be clear";
    }
}

TEST(SceneryFit, BalloonsAreHighResolutionWithFatPixels) {
    // Shown at scales 0.3 to 0.5, so each image is large, yet made of blocks of one colour.
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "Background/balloon" + std::to_string(i);
        Loaded image(name);
        ASSERT_NE(image.surface, nullptr) << name;
        EXPECT_GE(image.surface->h, 600) << name;
        EXPECT_LE(image.surface->h, 900) << name;
        const auto* px = static_cast<const Uint32*>(image.surface->pixels);
        const int stride = image.surface->pitch / 4;
        int blockEdges = 0;
        for (int y = 0; y < image.surface->h; ++y)
            for (int x = 1; x < image.surface->w; ++x)
                if (px[y * stride + x] != px[y * stride + x - 1] && x % 20 != 0) ++blockEdges;
        EXPECT_EQ(blockEdges, 0) << name << ": colour changes inside a fat pixel";
    }
}

}  // namespace
