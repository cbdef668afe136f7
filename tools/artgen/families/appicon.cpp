// SPDX-License-Identifier: MIT
// The game's icon for desktop menus and the window: the angry apple and the sword of
// assets/art/appicon/icon.pix on a rounded tile of sky and grass, drawn once on a 32-pixel grid
// and written at the three sizes desktops ask for, each texture pixel a square of fat pixels.

#include <string>

#include "tools/artgen/PixelGrid.h"
#include "tools/artgen/Registry.h"

namespace {

using namespace art;

constexpr int kTile = 32;
constexpr int kGrassTop = 23;
constexpr int kSizes[] = {64, 128, 256};

bool cutCorner(int x, int y) {
    // A corner radius of three pixels, the same at all four corners.
    const int cx = x < kTile / 2 ? x : kTile - 1 - x;
    const int cy = y < kTile / 2 ? y : kTile - 1 - y;
    return cx + cy < 3;
}

Canvas tile(const Palette& pal) {
    Canvas c(kTile, kTile);
    c.fillRect(0, 0, kTile, kGrassTop, pal["sky"]);
    c.ditherRect(0, 0, kTile, 8, pal["blue"], pal["sky"], 0.5f);
    c.fillRect(0, 0, kTile, 3, pal["blue"]);
    c.fillEllipse({7.5f, 6.5f}, 4.5f, 2.0f, pal["white"]);
    c.fillEllipse({10.5f, 5.5f}, 2.5f, 2.0f, pal["white"]);
    c.fillRect(0, kGrassTop, kTile, kTile - kGrassTop, pal["leaf"]);
    c.fillRect(0, kGrassTop, kTile, 1, pal["lime"]);
    c.ditherRect(0, kGrassTop + 4, kTile, kTile - kGrassTop - 4, pal["leaf"], pal["forest"], 0.5f);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if (cutCorner(x, y)) c.set(x, y, Rgba{});
    // The rim, so that the tile stands out on a light panel as on a dark one.
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            if (cutCorner(x, y)) continue;
            const bool edge = x == 0 || y == 0 || x == kTile - 1 || y == kTile - 1 ||
                              cutCorner(x - 1, y) || cutCorner(x + 1, y) || cutCorner(x, y - 1) ||
                              cutCorner(x, y + 1);
            if (edge) c.set(x, y, pal["ink"]);
        }
    return c;
}

}  // namespace

ARTGEN_FAMILY(appicon) {
    const auto grids = loadPixelGrids(art.source("appicon/icon.pix"), art.pal);
    const Canvas& food = grids.at("food");
    const Canvas& sword = grids.at("sword");
    Canvas icon = tile(art.pal);
    // The apple stands on the grass; the sword rises at it from the bottom left.
    icon.blit(food, 14, kGrassTop + 2 - food.height());
    icon.blit(sword, 0, 8);
    for (int size : kSizes)
        art.emit("Icons", "app_icon_" + std::to_string(size), icon.enlarged(size / kTile), 1.0f);
}
