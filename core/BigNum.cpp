// SPDX-License-Identifier: MIT
#include "core/BigNum.h"

#include <gmp.h>

#include <algorithm>
#include <vector>

namespace vuxutil::BigNum {
namespace {

void appendSuffix(std::string& text, int groups) {
    const int entry = groups - 1;
    text.append(static_cast<std::size_t>(entry / 26 + 1), static_cast<char>('A' + entry % 26));
}

}  // namespace

std::string suffix(int groups) {
    std::string text;
    appendSuffix(text, groups);
    return text;
}

std::string shortenDigits(std::string_view digits) {
    const int length = static_cast<int>(digits.size());
    const int groups = std::min((length - 1) / 3, kSuffixCount);
    if (groups <= 0) return std::string(digits);
    const auto head = static_cast<std::size_t>(length - 3 * groups);
    std::string text;
    text.reserve(head + 7);
    text.append(digits.substr(0, head));
    text.push_back('.');
    text.append(digits.substr(head, 3));
    appendSuffix(text, groups);
    return text;
}

std::string getString(const BigInteger& amount) {
    // Every counter on screen is formatted each frame it changes: the digits go into a stack
    // buffer, and only the short result is a string.
    // Longer digits go into one buffer kept for the next call (amounts are formatted on the main
    // thread only), so even the longest amounts cost no allocation once one like them was shown.
    mpz_srcptr value = amount.raw();
    const std::size_t room = mpz_sizeinbase(value, 10) + 2;
    char local[128];
    static std::vector<char> longDigits;
    if (room > sizeof local && longDigits.size() < room) longDigits.resize(room);
    char* buffer = room > sizeof local ? longDigits.data() : local;
    mpz_get_str(buffer, 10, value);
    const std::string_view digits(buffer);
    if (digits.front() != '-') return shortenDigits(digits);
    std::string negative = shortenDigits(digits.substr(1));
    negative.insert(negative.begin(), '-');
    return negative;
}

}  // namespace vuxutil::BigNum
