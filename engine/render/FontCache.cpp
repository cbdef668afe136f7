// SPDX-License-Identifier: MIT
#include "engine/render/FontCache.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    clear();
}

std::shared_ptr<const std::string> FontCache::pathFor(std::string_view fontFile) {
    static const auto nowhere = std::make_shared<const std::string>();
    if (auto it = paths_.find(fontFile); it != paths_.end()) return it->second;
    std::string path = FileUtils::instance().fullPathFor(fontFile);
    if (!path.empty()) {
        auto found = std::make_shared<const std::string>(std::move(path));
        paths_.emplace(std::string(fontFile), found);
        return found;
    }
    if (missing_.emplace(fontFile).second) {
        // Not remembered as missing for good: search folders may still be added.
        logWarn("render", "font not found in the search folders: \"", fontFile, "\"");
    }
    return nowhere;
}

TTF_Font* FontCache::get(const std::string& path, int pixelSize) {
    if (auto it = fonts_.find(FontKeyOrder::View(path, pixelSize)); it != fonts_.end())
        return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logError("render", "cannot start the font renderer: ", TTF_GetError());
        return nullptr;
    }
    auto [file, first] = files_.try_emplace(path);
    std::string why;
    if (first && !readFileAt(path, file->second, kMaxFileBytes, &why))
        logWarn("render", "cannot read the font ", path, ": ", why);
    else if (first && file->second.empty())
        logWarn("render", "cannot open the font ", path, ": the file is empty");
    TTF_Font* font = nullptr;
    if (!file->second.empty()) {
        const std::vector<std::uint8_t>& bytes = file->second;
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                              pixelSize);
        if (!font) logWarn("render", "cannot open the font ", path, ": ", TTF_GetError());
    }
    fonts_.emplace(std::make_pair(path, pixelSize),
                   font);  // a font that failed is remembered too, so it is logged once
    return font;
}

// Pointers handed out by get() dangle after this.
void FontCache::clear() {
    if (TTF_WasInit())
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
    fonts_.clear();
    files_.clear();  // after the fonts that read from them
    paths_.clear();
    missing_.clear();
}

}  // namespace eng
