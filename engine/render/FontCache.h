// SPDX-License-Identifier: MIT
#pragma once
// Open TrueType fonts, one per file and pixel size, shared by every label that uses them.

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class FontCache {
  public:
    static FontCache& instance();
    ~FontCache();

    /// Full path of a font file found through the search folders (or given as a full path);
    /// empty when it is nowhere, logged once per name. Found paths are remembered and shared, so
    /// a label made with a known font copies no string.
    std::shared_ptr<const std::string> pathFor(std::string_view fontFile);
    /// The font at a full path and size in pixels; nullptr (logged once) when it cannot be opened.
    TTF_Font* get(const std::string& path, int pixelSize);
    /// Closes every font.
    void clear();

  private:
    /// Fonts by path and size, found without copying the path.
    struct FontKeyOrder {
        using is_transparent = void;
        using View = std::pair<std::string_view, int>;
        static View view(const std::pair<std::string, int>& key) { return {key.first, key.second}; }
        static View view(const View& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a) < view(b);
        }
    };
    std::map<std::pair<std::string, int>, TTF_Font*, FontKeyOrder> fonts_;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> paths_;
    std::set<std::string, std::less<>> missing_;
    /// Each font file read once, as a file (a pipe or a device among the fonts cannot block the
    /// start); the open fonts read from these bytes until they are closed. Empty: unreadable.
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> files_;
};

}  // namespace eng
