// SPDX-License-Identifier: MIT
#include "engine/render/TextRaster.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureImpl.h"

namespace eng {
namespace {

// SDL_ttf needs a zero-terminated string, so the view is copied first; an empty run or a failed
// measurement counts as 0 wide.
int runWidth(TTF_Font* font, std::string_view run) {
    int w = 0;
    int h = 0;
    if (run.empty() || TTF_SizeUTF8(font, std::string(run).c_str(), &w, &h) != 0) return 0;
    return w;
}

/// A full stop or comma given as much room as a digit, as a monospaced pixel font does, sits at
/// the left of a wide cell and leaves a gap after it: the cell is narrowed until the room after
/// the mark is the room before it. A proportional font spaces its marks itself and is left alone.
MarkTrim marksOf(TTF_Font* font) {
    return [font](char mark) {
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        int advance = 0;
        int digitAdvance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(mark), &minX, &maxX, &minY, &maxY,
                               &advance) != 0 ||
            TTF_GlyphMetrics32(font, '0', nullptr, nullptr, nullptr, nullptr, &digitAdvance) != 0)
            return 0;
        if (advance < digitAdvance || maxX <= minX) return 0;
        // With an advance of 10 and ink from 1 to 3, the cut is 10 - 3 - 1 = 6, which leaves one
        // pixel on either side of the ink; ink that starts left of the cell counts as starting at
        // 0.
        return std::max(0, advance - maxX - std::max(0, minX));
    };
}

MeasurePixels widthsIn(TTF_Font* font) {
    return [font](std::string_view run) { return runWidth(font, run); };
}

int lineSkip(TTF_Font* font) {
    return std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
}

}  // namespace

int measureLine(TTF_Font* font, const std::string& line) {
    if (!font || line.empty()) return 0;
    return placedWidth(line, marksOf(font), widthsIn(font));
}

TextExtent measureLines(TTF_Font* font, const std::vector<std::string>& lines) {
    if (!font || lines.empty()) return {};
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, measureLine(font, line));
    if (widest == 0) return {};
    return {widest, lineSkip(font) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font)};
}

Ref<Texture> rasterizeLines(TTF_Font* font, const std::vector<std::string>& lines,
                            TextAlign align) {
    if (!font || lines.empty()) return {};
    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(measureLine(font, line));
        widest = std::max(widest, widths.back());
    }
    if (widest == 0) return {};
    const int skip = lineSkip(font);
    const int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, widest, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        logWarn("render", "cannot make a ", widest, " x ", height,
                " text surface: ", SDL_GetError());
        return {};
    }
    SDL_FillRect(canvas, nullptr, 0x00FFFFFFu);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (widths[i] == 0) continue;
        const int free = widest - widths[i];
        const int x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? free / 2 : free;
        for (const TextRun& run : placeRuns(lines[i], marksOf(font), widthsIn(font))) {
            if (run.text.empty()) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
            if (!glyphs) {
                logWarn("render", "cannot draw the text \"", lines[i], "\": ", TTF_GetError());
                continue;
            }
            SDL_Rect at{x + run.x, static_cast<int>(i) * skip, glyphs->w, glyphs->h};
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(glyphs, nullptr, canvas, &at);
            SDL_FreeSurface(glyphs);
        }
    }
    return make<Texture>(std::make_unique<TextureImpl>(canvas));
}

}  // namespace eng
