// SPDX-License-Identifier: MIT
#pragma once
// Counting characters of UTF-8 text, breaking it into lines that fit a width, and setting a line's
// full stops and commas closer to what follows them.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Characters (code points) in UTF-8 text; a stray byte counts as one.
std::size_t utf8Length(std::string_view text);

/// Width of a piece of text on one line, in whatever unit the caller wraps in.
using MeasureText = std::function<float(std::string_view)>;

/// Splits `text` into lines: at every '\n', and where a line would grow wider than `maxWidth`
/// (0: no limit). Words break at spaces (the spaces at a break are dropped); Chinese and Japanese
/// characters may break anywhere; a word wider than a whole line is cut between characters.
std::vector<std::string> wrapLines(std::string_view text, float maxWidth,
                                   const MeasureText& measure);

/// Pixels to take off the room a '.' or ',' gets in a font (0: none).
using MarkTrim = std::function<int(char mark)>;
/// Width in pixels of a piece of a line as the font sets it.
using MeasurePixels = std::function<int(std::string_view)>;

/// A piece of a line and where it starts, in pixels from the line's left edge.
struct TextRun {
    std::string text;
    int x = 0;
};

/// `line` cut after every '.' and ',', each piece set where the one before it ends less that
/// piece's last mark's trim: a pixel font that gives a full stop a digit's whole cell would
/// otherwise show "1.192" as "1. 192". Without marks to trim, the line is one piece at 0.
std::vector<TextRun> placeRuns(std::string_view line, const MarkTrim& trim,
                               const MeasurePixels& measure);
/// Where the last piece of placeRuns ends: the line's width.
int placedWidth(std::string_view line, const MarkTrim& trim, const MeasurePixels& measure);

}  // namespace eng
