// SPDX-License-Identifier: MIT
#include "engine/cli/Paragraphs.h"

#include <sstream>

namespace eng::cli {

std::vector<Paragraph> paragraphsOf(const std::string& text) {
    std::vector<Paragraph> paragraphs;
    bool startNew = true;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(' ') == std::string::npos) {
            startNew = true;
            continue;
        }
        const bool verbatim = line.starts_with("  ");
        if (startNew || paragraphs.back().verbatim != verbatim) {
            paragraphs.push_back({{}, verbatim});
            startNew = false;
        }
        Paragraph& p = paragraphs.back();
        if (verbatim || p.lines.empty())
            p.lines.push_back(line);
        else
            p.lines.back() += " " + line;
    }
    return paragraphs;
}

std::string wrapped(const std::string& text, std::size_t indent, std::size_t width,
                    std::size_t firstColumn) {
    std::string out;
    std::size_t column = firstColumn;
    bool first = true;
    const auto newLine = [&] {
        out += '\n';
        out.append(indent, ' ');
        column = indent;
    };
    for (const Paragraph& p : paragraphsOf(text)) {
        if (!first) {
            out += "\n";
            newLine();
        }
        first = false;
        if (p.verbatim) {
            for (std::size_t i = 0; i < p.lines.size(); ++i) {
                if (i > 0) newLine();
                out += p.lines[i];
            }
            continue;
        }
        std::istringstream words(p.lines.front());
        bool lineEmpty = true;
        for (std::string word; words >> word;) {
            if (!lineEmpty && column + 1 + word.size() > width) {
                newLine();
                lineEmpty = true;
            }
            if (!lineEmpty) {
                out += ' ';
                ++column;
            }
            out += word;
            column += word.size();
            lineEmpty = false;
        }
    }
    return out;
}

std::string roffEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (out.starts_with(".") || out.starts_with("'")) out.insert(0, "\\&");
    return out;
}

std::string roffParagraphs(const std::string& text) {
    std::string out;
    bool first = true;
    for (const Paragraph& p : paragraphsOf(text)) {
        if (!first) out += ".PP\n";
        first = false;
        if (p.verbatim) out += ".nf\n";
        for (const std::string& line : p.lines) out += roffEscaped(line) + "\n";
        if (p.verbatim) out += ".fi\n";
    }
    return out;
}

}  // namespace eng::cli
