// SPDX-License-Identifier: MIT
#include "engine/render/GlyphCoverage.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>

#include "engine/base/Utf8.h"
#include "engine/render/FontCache.h"

namespace eng {
namespace {

// Any size holds the same glyphs.
constexpr int kProbeSize = 16;

// The code point of one well-formed UTF-8 sequence.
std::uint32_t codePointOf(std::string_view sequence) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(sequence[i]); };
    if (sequence.size() == 1) return byte(0);
    std::uint32_t code = byte(0) & (0x7fu >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) code = (code << 6) | (byte(i) & 0x3fu);
    return code;
}

}  // namespace

bool fontDrawsAll(std::string_view fontFile, std::string_view text) {
    const auto path = FontCache::instance().pathFor(fontFile);
    TTF_Font* font =
        path && !path->empty() ? FontCache::instance().get(*path, kProbeSize) : nullptr;
    if (!font) return false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = std::max<std::size_t>(1, utf8SequenceLength(text.substr(at)));
        if (!TTF_GlyphIsProvided32(font, codePointOf(text.substr(at, length)))) return false;
        at += length;
    }
    return true;
}

}  // namespace eng
