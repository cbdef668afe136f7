// SPDX-License-Identifier: MIT
#pragma once
// Draws lines of text into a new texture: white glyphs on transparent pixels, so one raster
// serves every colour (the text's tint and its shadow's).

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/TextAlign.h"
#include "engine/render/Texture.h"

namespace eng {

/// Width in pixels of one line of UTF-8 text in `font`.
int measureLine(TTF_Font* font, const std::string& line);

/// The size in pixels of the texture rasterizeLines makes of `lines`: 0 x 0 when it makes none.
struct TextExtent {
    int width = 0;
    int height = 0;
};
TextExtent measureLines(TTF_Font* font, const std::vector<std::string>& lines);

/// The lines one below the other, each aligned within the widest; nullptr when there is nothing
/// to draw (no lines, all empty, or the font failed).
Ref<Texture> rasterizeLines(TTF_Font* font, const std::vector<std::string>& lines, TextAlign align);

}  // namespace eng
