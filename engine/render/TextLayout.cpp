// SPDX-License-Identifier: MIT
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Utf8.h"

namespace eng {
namespace {

/// The code points of `text`, each as its own slice.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        // A byte that starts no well-formed sequence is a character of its own.
        const std::size_t n = std::max<std::size_t>(utf8SequenceLength(text.substr(i)), 1);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::uint32_t codePoint(std::string_view c) {
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(c[i]) & 0xFFu; };
    switch (c.size()) {
        case 2:
            return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
        case 3:
            return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
        case 4:
            return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
        default:
            return b(0);
    }
}

/// Scripts written without spaces between words: a line may break before any of their characters.
bool breaksAnywhere(std::string_view c) {
    const std::uint32_t cp = codePoint(c);
    return (cp >= 0x3000 && cp <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
           (cp >= 0x3400 && cp <= 0x4DBF) ||  // CJK extension A
           (cp >= 0x4E00 && cp <= 0x9FFF) ||  // CJK unified ideographs
           (cp >= 0xFF00 && cp <= 0xFFEF);    // full-width forms
}

/// Marks that never begin a line (closing brackets, stops, small kana, the long vowel): they
/// stay with what comes before them.
bool neverStartsALine(std::string_view c) {
    static constexpr std::string_view kClosing[] = {
        "\u3002", "\u3001", "\uff0c", "\uff0e", "\u300d", "\u300f", "\uff09", "\u3011",
        "\u3009", "\u300b", "\u3015", "\uff3d", "\uff5d", "\u30fb", "\u30fc", "\uff01",
        "\uff1f", "\uff1a", "\uff1b", "\u3005", "\u309d", "\u309e", "\u30fd", "\u30fe",
        "\u3041", "\u3043", "\u3045", "\u3047", "\u3049", "\u3063", "\u3083", "\u3085",
        "\u3087", "\u308e", "\u30a1", "\u30a3", "\u30a5", "\u30a7", "\u30a9", "\u30c3",
        "\u30e3", "\u30e5", "\u30e7", "\u30ee", "\u30f5", "\u30f6", ")",      "]",
        "}",      ".",      ",",      "!",      "?",      ":",      ";",      "%"};
    for (std::string_view mark : kClosing)
        if (c == mark) return true;
    return false;
}

bool isSpace(std::string_view c) {
    return c == " " || c == "\t";
}

/// Pieces a line may break between: runs of spaces, words, and single no-space-script characters.
std::vector<std::string> tokens(std::string_view paragraph) {
    std::vector<std::string> out;
    enum class Kind { None, Space, Word };
    Kind last = Kind::None;
    for (std::string_view c : characters(paragraph)) {
        if (!out.empty() && last != Kind::Space && neverStartsALine(c)) {
            out.back() += c;
            // A line may break after the mark, unless a word goes on.
            if (breaksAnywhere(c) || last == Kind::None) last = Kind::None;
            continue;
        }
        if (breaksAnywhere(c)) {
            out.emplace_back(c);
            last = Kind::None;
            continue;
        }
        const Kind kind = isSpace(c) ? Kind::Space : Kind::Word;
        if (kind != last) out.emplace_back();
        out.back() += c;
        last = kind;
    }
    return out;
}

std::string trimTrailingSpaces(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

void wrapParagraph(std::string_view paragraph, float maxWidth, const MeasureText& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    const auto flush = [&] {
        lines.push_back(trimTrailingSpaces(std::move(line)));
        line.clear();
    };
    for (const std::string& token : tokens(paragraph)) {
        if (measure(line + token) <= maxWidth) {
            line += token;
            continue;
        }
        if (isSpace(characters(token).front())) {  // a break; its spaces go with it
            if (!line.empty()) flush();
            continue;
        }
        if (!trimTrailingSpaces(line).empty()) flush();
        line.clear();
        for (std::string_view c : characters(token)) {  // too wide for any line: cut it
            if (!line.empty() && measure(line + std::string(c)) > maxWidth) flush();
            line += c;
        }
    }
    lines.push_back(trimTrailingSpaces(std::move(line)));
}

}  // namespace

std::size_t utf8Length(std::string_view text) {
    return characters(text).size();
}

std::vector<std::string> wrapLines(std::string_view text, float maxWidth,
                                   const MeasureText& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (maxWidth > 0.f)
            wrapParagraph(paragraph, maxWidth, measure, lines);
        else
            lines.emplace_back(paragraph);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<TextRun> placeRuns(std::string_view line, const MarkTrim& trim,
                               const MeasurePixels& measure) {
    std::vector<TextRun> runs;
    int x = 0;
    std::size_t start = 0;
    // A mark that ends the line has nothing after it to move up.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] != '.' && line[i] != ',') continue;
        const int cut = trim(line[i]);
        if (cut <= 0) continue;
        const std::string_view piece = line.substr(start, i + 1 - start);
        runs.push_back({std::string(piece), x});
        x += measure(piece) - cut;
        start = i + 1;
    }
    runs.push_back({std::string(line.substr(start)), x});
    return runs;
}

int placedWidth(std::string_view line, const MarkTrim& trim, const MeasurePixels& measure) {
    const std::vector<TextRun> runs = placeRuns(line, trim, measure);
    return runs.back().x + measure(runs.back().text);
}

}  // namespace eng
