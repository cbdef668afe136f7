// SPDX-License-Identifier: MIT
#pragma once
// The short text every amount on screen is shown as: 1 to 3 leading digits, a point, three digits
// cut (never rounded) and a suffix per factor of 1000 ("A" thousands .. "ZZZ" 10^234).

#include <string>
#include <string_view>

#include "core/BigInteger.h"

namespace vuxutil::BigNum {

/// Number of suffixes: "A".."Z", "AA".."ZZ", "AAA".."ZZZ" (no mixed pairs such as "AB").
inline constexpr int kSuffixCount = 78;

/// Suffix number `groups` (1 to kSuffixCount): that many factors of 1000.
std::string suffix(int groups);

/// "0", "999", "1.000A", "123.456B", "1.000Z", "1.000AA"; past "ZZZ" the head grows longer.
/// A negative amount is its magnitude's text after a "-".
std::string getString(const BigInteger& amount);

/// The same cut applied to plain decimal digits (no sign).
std::string shortenDigits(std::string_view digits);

}  // namespace vuxutil::BigNum
