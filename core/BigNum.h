// SPDX-License-Identifier: MIT
#pragma once
// The short text every amount on screen is shown as: 1 to 3 leading digits, a point, three digits
// cut (never rounded) and a suffix per factor of 1000 ("A" thousands .. "ZZZ" 10^234), or, by the
// player's choice, the short scale (K, M, B, T, aa .. zz) or scientific (1.234e45).

#include <string>
#include <string_view>

#include "core/BigInteger.h"

namespace vuxutil::BigNum {

/// Number of suffixes: "A".."Z", "AA".."ZZ", "AAA".."ZZZ" (no mixed pairs such as "AB").
inline constexpr int kSuffixCount = 78;

/// Suffix number `groups` (1 to kSuffixCount): that many factors of 1000.
std::string suffix(int groups);

/// How amounts are written. The game's own letters are the default.
enum class Notation { letters = 0, short_scale = 1, scientific = 2 };
inline constexpr int kNotationCount = 3;

/// The notation every getString(amount) follows from now on (main thread only).
void setNotation(Notation notation);
Notation notation();
/// The saved choice as a notation; anything unknown is the letters.
Notation notationFromInt(int value);

/// Short-scale suffixes after "T": "aa" .. "zz", two letters each.
inline constexpr int kShortScaleNamedCount = 4;
inline constexpr int kShortScaleSuffixCount = kShortScaleNamedCount + 26 * 26;

/// "0", "999", "1.000A", "123.456B", "1.000Z", "1.000AA"; past "ZZZ" the head grows longer.
/// In the short scale "1.000K", "1.000T", "1.000aa", "1.000zz"; scientific "1.000e3".
/// A negative amount is its magnitude's text after a "-". Follows the chosen notation.
std::string getString(const BigInteger& amount);
std::string getString(const BigInteger& amount, Notation notation);

/// The same cut applied to plain decimal digits (no sign), in the letters.
std::string shortenDigits(std::string_view digits);
/// Plain decimal digits (no sign) in `notation`.
std::string shortenDigits(std::string_view digits, Notation notation);

}  // namespace vuxutil::BigNum
