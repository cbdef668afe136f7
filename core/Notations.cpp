// SPDX-License-Identifier: MIT
// The two notations a player may choose instead of the game's letters, and the choice itself.
#include <algorithm>
#include <string>

#include "core/BigNum.h"

namespace vuxutil::BigNum {
namespace {

Notation chosen = Notation::letters;

// The same head and cut as the letters: 1 to 3 digits, a point and three digits, never rounded.
std::string cut(std::string_view digits, int groups) {
    const auto head = digits.size() - static_cast<std::size_t>(3 * groups);
    std::string text;
    text.reserve(head + 8);
    text.append(digits.substr(0, head));
    text.push_back('.');
    text.append(digits.substr(head, 3));
    return text;
}

std::string shortScale(std::string_view digits) {
    static constexpr const char* kNamed[kShortScaleNamedCount] = {"K", "M", "B", "T"};
    const int groups = std::min(static_cast<int>(digits.size() - 1) / 3, kShortScaleSuffixCount);
    if (groups <= 0) return std::string(digits);
    std::string text = cut(digits, groups);
    if (groups <= kShortScaleNamedCount) {
        text += kNamed[groups - 1];
    } else {
        const int entry = groups - kShortScaleNamedCount - 1;
        text.push_back(static_cast<char>('a' + entry / 26));
        text.push_back(static_cast<char>('a' + entry % 26));
    }
    return text;
}

std::string scientific(std::string_view digits) {
    if (digits.size() <= 3) return std::string(digits);
    std::string text(1, digits.front());
    text.push_back('.');
    text.append(digits.substr(1, 3));
    text.push_back('e');
    text += std::to_string(digits.size() - 1);
    return text;
}

}  // namespace

void setNotation(Notation notation) {
    chosen = notation;
}

Notation notation() {
    return chosen;
}

Notation notationFromInt(int value) {
    return value >= 0 && value < kNotationCount ? static_cast<Notation>(value) : Notation::letters;
}

std::string shortenDigits(std::string_view digits, Notation notation) {
    switch (notation) {
        case Notation::short_scale:
            return shortScale(digits);
        case Notation::scientific:
            return scientific(digits);
        case Notation::letters:
            break;
    }
    return shortenDigits(digits);
}

}  // namespace vuxutil::BigNum
