// SPDX-License-Identifier: MIT
#include "tools/artgen/Sheet.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/TinyFont.h"

namespace art {

namespace {

struct Placed {
    const Image* image;
    int x, y, w, h;
};

constexpr int kGap = 6;
constexpr int kLabel = 7;

}  // namespace

Canvas makeContactSheet(const std::vector<Image>& images, const Palette& pal, float unitsPerPixel,
                        int width) {
    // Lay out row by row; a new folder starts a new row under a heading.
    std::vector<Placed> placed;
    std::vector<std::pair<int, std::string>> headings;
    int x = kGap, y = kGap, rowHeight = 0;
    std::string folder;
    for (const Image& image : images) {
        // A 12-pixel canvas at scale 7 covers 12 * 7 / 4.267 = 19.7 design units, so 20 sheet
        // pixels at one unit per pixel.
        const float units = image.scale / kCsf / unitsPerPixel;
        const int w = std::max(1, static_cast<int>(std::lround(image.canvas.width() * units)));
        const int h = std::max(1, static_cast<int>(std::lround(image.canvas.height() * units)));
        const int cell = std::max(w, tinyTextWidth(image.name));
        // A folder that comes back later in the list gets a second heading.
        if (image.folder != folder || x + cell > width - kGap) {
            x = kGap;
            // rowHeight is zero only before the first image, so the top heading gets no extra gap.
            y += rowHeight + (rowHeight ? kGap : 0);
            rowHeight = 0;
            if (image.folder != folder) {
                folder = image.folder;
                headings.emplace_back(y, folder);
                y += kLabel + 2;
            }
        }
        placed.push_back({&image, x + (cell - w) / 2, y, w, h});
        rowHeight = std::max(rowHeight, h + kLabel);
        x += cell + kGap;
    }
    Canvas sheet(width, y + rowHeight + kGap);
    sheet.fill(pal["sky"]);
    for (const auto& [top, name] : headings) drawTinyText(sheet, kGap, top, name, pal["wine"]);
    for (const Placed& p : placed) {
        sheet.blit(p.image->canvas.resampled(p.w, p.h), p.x, p.y);
        const int labelX = p.x + p.w / 2 - tinyTextWidth(p.image->name) / 2;
        drawTinyText(sheet, labelX, p.y + p.h + 1, p.image->name, pal["ink"]);
    }
    return sheet;
}

}  // namespace art
