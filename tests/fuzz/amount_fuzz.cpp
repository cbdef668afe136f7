// SPDX-License-Identifier: MIT
// The amount parser: any text as a saved amount, read as the game reads coins, cubes and table
// amounts, and an amount it accepts written back, shortened for the screen and converted.
#include <cstdlib>
#include <string>

#include "core/BigInteger.h"
#include "core/BigNum.h"
#include "tests/fuzz/FuzzPlayer.h"

namespace {

// The decimal text the parser's own rule makes of accepted text: no "+", no leading zeros, no
// "-0".
std::string canonical(std::string_view text) {
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos) return "0";
    std::string digits(negative ? "-" : "");
    digits.append(text.substr(first));
    return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    const std::string_view text = fuzz::textOf(data, size);
    const bool accepted = BigInteger::isDecimal(text);
    const BigInteger amount = BigInteger::parseOr(text, -1, "fuzz amount");
    if (!accepted) {
        if (amount != -1) std::abort();
        return 0;
    }
    const std::string written = amount.toString();
    if (written != canonical(text)) std::abort();
    if (BigInteger(written) != amount) std::abort();
    if (vuxutil::BigNum::getString(amount).empty()) std::abort();
    const std::string_view digits = std::string_view(written).substr(amount.isNegative() ? 1 : 0);
    if (vuxutil::BigNum::shortenDigits(digits).empty()) std::abort();
    amount.toInt();
    amount.toLongLong();
    amount.toDouble();
    if (amount.digitCount() != digits.size()) std::abort();
    return 0;
}
