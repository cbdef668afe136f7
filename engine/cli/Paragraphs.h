// SPDX-License-Identifier: MIT
#pragma once
// Help texts as written in the code, laid out for a terminal or for a manual page: paragraphs
// parted by blank lines, wrapped to the width; a line starting with two spaces (an example, a
// table row) stands as written.

#include <string>
#include <vector>

namespace eng::cli {

struct Paragraph {
    /// The lines of a paragraph that stands as written; a single joined line when it is prose.
    std::vector<std::string> lines;
    bool verbatim = false;
};

std::vector<Paragraph> paragraphsOf(const std::string& text);

/// `text` laid out with every line starting at column `indent` and none going past `width`,
/// except that the first line starts where `firstColumn` says (text already stands before it).
std::string wrapped(const std::string& text, std::size_t indent, std::size_t width,
                    std::size_t firstColumn);

/// Text for roff: backslashes and hyphens escaped, no line taken for a request.
std::string roffEscaped(const std::string& text);
/// `text` as roff paragraphs: prose filled, the verbatim lines kept unfilled.
std::string roffParagraphs(const std::string& text);

}  // namespace eng::cli
