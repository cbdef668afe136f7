#pragma once
// Counting characters of UTF-8 text and breaking it into lines that fit a width.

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

}  // namespace eng
