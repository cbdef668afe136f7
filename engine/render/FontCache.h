#pragma once
// Open TrueType fonts, one per file and pixel size, shared by every label that uses them.

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace eng {

class FontCache {
  public:
    static FontCache& instance();
    ~FontCache();

    /// The font at a full path and size in pixels; nullptr (logged once) when it cannot be opened.
    TTF_Font* get(const std::string& path, int pixelSize);
    /// Closes every font.
    void clear();

  private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace eng
