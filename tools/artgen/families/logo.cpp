// SPDX-License-Identifier: MIT
// The studio mark on the black loading screen, 36 frames: the apple drops in and bounces, the
// letters pop up one by one, a shine runs across them and "GAMES" types in underneath.
// Mark and letters are the pixel grids of assets/art/logo/mark.pix.

#include <cmath>
#include <cstdio>

#include "tools/artgen/PixelGrid.h"
#include "tools/artgen/Registry.h"
#include "tools/artgen/Shading.h"
#include "tools/artgen/TinyFont.h"

namespace {

using namespace art;

constexpr int kWidth = 64, kHeight = 36, kFrames = 36;
constexpr int kMarkX = 5, kMarkY = 8;
constexpr int kLetterX[] = {22, 33, 44};
constexpr int kLetterY = 10;
constexpr int kLetterStart[] = {11, 14, 17};

// Height of the apple above its resting place at frame f, with squash and stretch.
struct Drop {
    int lift = 0;
    int squash = 0;  // rows taken off the top (positive) or added (negative)
};

Drop dropAt(int f) {
    static constexpr Drop kDrops[] = {{-40, 0}, {-34, -1}, {-27, -1}, {-20, -1}, {-13, -1},
                                      {-7, -1}, {-2, 0},   {0, 2},    {0, 1},    {-4, -1},
                                      {-6, 0},  {-4, 0},   {-1, 0},   {0, 1}};
    if (f < static_cast<int>(std::size(kDrops))) return kDrops[f];
    return {};
}

Canvas squashed(const Canvas& src, int squash) {
    const int h = src.height() - squash;
    const int w = src.width() + (squash > 0 ? 2 : squash < 0 ? -1 : 0);
    return src.resampled(w, h);
}

// The letters' pop: below their place, then a little above, then in place.
int letterOffset(int f, int start) {
    const int t = f - start;
    if (t < 0) return 99;
    static constexpr int kPop[] = {4, -2, 1, 0};
    return t < 4 ? kPop[t] : 0;
}

Canvas letterArt(const Canvas& grid, const Palette& pal) {
    Canvas out(grid.width() + 1, grid.height() + 1);
    // Shadow to the bottom right, then the letter lit from the top left.
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x)
            if (grid.opaque(x, y)) out.set(x + 1, y + 1, pal["rust"]);
    out.blit(grid, 0, 0);
    for (int y = grid.height() / 2 + 2; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x)
            if (grid.opaque(x, y)) out.set(x, y, pal["gold"]);
    shadeRegion(out, pal["lemon"], pal.ramp("yellow"), 1, 0);
    return out;
}

void shine(Canvas& c, const Palette& pal, int f) {
    // A diagonal band running left to right over the letters between frames 22 and 29.
    const int t = f - 22;
    if (t < 0 || t > 7) return;
    const int band = kLetterX[0] - 6 + t * 6;
    for (int y = kLetterY; y < kLetterY + 12; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int d = x - band + (y - kLetterY) / 2;
            if (x >= kLetterX[0] && d >= 0 && d < 3 && c.opaque(x, y) &&
                !c.at(x, y).sameRgb(pal["rust"]))
                c.set(x, y, pal["white"]);
        }
}

}  // namespace

ARTGEN_FAMILY(logo) {
    const auto grids = loadPixelGrids(art.source("logo/mark.pix"), art.pal);
    const Canvas& apple = grids.at("apple");
    const Canvas letters[] = {letterArt(grids.at("V"), art.pal), letterArt(grids.at("U"), art.pal),
                              letterArt(grids.at("X"), art.pal)};
    const std::string word = "GAMES";
    for (int f = 0; f < kFrames; ++f) {
        Canvas c(kWidth, kHeight);
        const Drop drop = dropAt(f);
        const Canvas mark = squashed(apple, drop.squash);
        c.blit(mark, kMarkX + (apple.width() - mark.width()) / 2,
               kMarkY + drop.lift + (apple.height() - mark.height()));
        if (f >= 7 && f <= 9) {
            // Dust where the apple lands.
            for (int side : {-1, 1}) {
                const int x = kMarkX + apple.width() / 2 + side * (apple.width() / 2 + 1 + (f - 7));
                c.set(x, kMarkY + apple.height() - 1, art.pal["steel"]);
                c.set(x + side, kMarkY + apple.height() - 2 - (f - 7) / 2, art.pal["slate"]);
            }
        }
        for (int i = 0; i < 3; ++i) {
            const int off = letterOffset(f, kLetterStart[i]);
            if (off != 99) c.blit(letters[i], kLetterX[i], kLetterY + off);
        }
        shine(c, art.pal, f);
        const int typed = std::min(static_cast<int>(word.size()), std::max(0, f - 27));
        drawTinyText(c, kLetterX[0] + 6, kLetterY + 15,
                     word.substr(0, static_cast<std::size_t>(typed)), art.pal["sky"]);
        char name[16];
        std::snprintf(name, sizeof name, "logo4_%02d", f);
        art.emit("Logo", name, c, 36.0f);
    }
}
