// SPDX-License-Identifier: MIT
#include "core/BigNum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string text(const std::string& decimal) {
    return vuxutil::BigNum::getString(BigInteger(std::string_view(decimal)));
}

std::string powerOfTen(int exponent) {
    // Made whole rather than "1" + zeros, which GCC 12's optimiser wrongly warns about.
    std::string digits(static_cast<std::size_t>(exponent) + 1, '0');
    digits.front() = '1';
    return digits;
}

TEST(BigNum, ShowsAmountsWithThreeCutDigitsAndASuffix) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0", "0"},
        {"7", "7"},
        {"42", "42"},
        {"999", "999"},
        {"1000", "1.000A"},
        {"1001", "1.001A"},
        {"12345", "12.345A"},
        {"999999", "999.999A"},
        {"1000000", "1.000B"},
        {"1999999", "1.999B"},  // cut, not rounded up to 2.000B
        {"123456789", "123.456B"},
        {powerOfTen(78), "1.000Z"},
        {powerOfTen(81), "1.000AA"},
        {powerOfTen(156), "1.000ZZ"},
        {powerOfTen(159), "1.000AAA"},
        {powerOfTen(234), "1.000ZZZ"},
        {"9" + std::string(236, '9'), "999.999ZZZ"},  // 237 digits: the last three-digit head
        // From 238 digits on the suffixes have run out and the head grows.
        {powerOfTen(237), "1000.000ZZZ"},
        {powerOfTen(239), "100000.000ZZZ"},
        // Shorter again after the longest: nothing of the longer digits shows through.
        {powerOfTen(130), "10.000QQ"},
        {"123", "123"},
    };
    for (const auto& [amount, shown] : cases) {
        EXPECT_EQ(text(amount), shown) << amount.size() << " digits";
    }
}

TEST(BigNum, SuffixesAreOneTwoOrThreeOfTheSameLetter) {
    const std::vector<std::pair<int, std::string>> suffixes = {
        {1, "A"},   {2, "B"},    {26, "Z"},   {27, "AA"}, {28, "BB"},
        {52, "ZZ"}, {53, "AAA"}, {54, "BBB"}, {78, "ZZZ"}};
    for (const auto& [groups, suffix] : suffixes) {
        EXPECT_EQ(vuxutil::BigNum::suffix(groups), suffix) << groups;
        EXPECT_EQ(text(powerOfTen(3 * groups)), "1.000" + suffix);
    }
}

TEST(BigNum, NegativeAmountsShowTheirMagnitudeAfterAMinus) {
    EXPECT_EQ(text("-5"), "-5");
    EXPECT_EQ(text("-123"), "-123");
    EXPECT_EQ(text("-1234"), "-1.234A");
    EXPECT_EQ(text("-123456"), "-123.456A");
}

}  // namespace
