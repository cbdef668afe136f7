// SPDX-License-Identifier: MIT
#pragma once
// Whether a font can draw a text, so a caller can fall back to one that can.

#include <string_view>

namespace eng {

/// True when the font file (found through the search folders) has a glyph for every character
/// of the UTF-8 `text`; false when it lacks one, or cannot be opened.
bool fontDrawsAll(std::string_view fontFile, std::string_view text);

}  // namespace eng
