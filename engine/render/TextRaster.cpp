#include "engine/render/TextRaster.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/TextureImpl.h"

namespace eng {

int measureLine(TTF_Font* font, const std::string& line) {
    int w = 0;
    int h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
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
    const int skip = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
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
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
        if (!glyphs) {
            logWarn("render", "cannot draw the text \"", lines[i], "\": ", TTF_GetError());
            continue;
        }
        const int free = widest - glyphs->w;
        const int x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? free / 2 : free;
        SDL_Rect at{x, static_cast<int>(i) * skip, glyphs->w, glyphs->h};
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(glyphs, nullptr, canvas, &at);
        SDL_FreeSurface(glyphs);
    }
    return make<Texture>(std::make_unique<TextureImpl>(canvas));
}

}  // namespace eng
