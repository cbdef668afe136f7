#include "core/BigNum.h"

#include <algorithm>

namespace vuxutil::BigNum {

std::string suffix(int groups) {
    const int entry = groups - 1;
    const int letters = entry / 26 + 1;
    return std::string(static_cast<std::size_t>(letters), static_cast<char>('A' + entry % 26));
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
    text.append(suffix(groups));
    return text;
}

std::string getString(const BigInteger& amount) {
    const std::string decimal = amount.toString();
    if (amount.isNegative()) return "-" + shortenDigits(std::string_view(decimal).substr(1));
    return shortenDigits(decimal);
}

}  // namespace vuxutil::BigNum
