// SPDX-License-Identifier: MIT
#include "TextLines.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "tools/common/SourceLines.h"

namespace sfx {

void failAt(const std::string& where, const std::string& message) {
    throw std::runtime_error(where + ": " + message);
}

std::vector<TextLine> readTextLines(const std::string& path) {
    const std::vector<std::string> all = tools::readSourceLines(path);
    std::vector<TextLine> lines;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Numbered before empty lines are dropped, so the place matches what an editor shows.
        TextLine line{path + ":" + std::to_string(i + 1), {}};
        std::istringstream words(all[i]);
        for (std::string word; words >> word && word[0] != '#';) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

double parseNumber(const std::string& word, const std::string& where) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it can't use, so "12x" leaves end at the x. An empty
    // word leaves it at the terminator and needs its own test.
    if (word.empty() || *end != '\0') failAt(where, "'" + word + "' is not a number");
    return value;
}

Options::Options(const TextLine& line, std::size_t firstWord) : where_(line.where) {
    for (std::size_t i = firstWord; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        const auto eq = word.find('=');
        // Only the first '=' splits: "a=b=c" gives key a and value "b=c", while "=5" is refused.
        if (eq == std::string::npos || eq == 0)
            failAt(where_, "expected key=value, got '" + word + "'");
        const std::string key = word.substr(0, eq);
        if (!values_.emplace(key, word.substr(eq + 1)).second)
            failAt(where_, "'" + key + "' given twice");
    }
}

double Options::number(const std::string& key, double fallback) {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    used_[key] = true;
    return parseNumber(it->second, where_ + " (" + key + ")");
}

std::string Options::text(const std::string& key, const std::string& fallback) {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    used_[key] = true;
    return it->second;
}

void Options::requireAllUsed() const {
    for (const auto& [key, value] : values_) {
        // Calling has() does not mark a key as used.
        if (!used_.count(key)) failAt(where_, "unknown option '" + key + "'");
    }
}

}  // namespace sfx
