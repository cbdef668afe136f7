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

TEST(BigNum, EachNotationWritesTheSameAmountsItsOwnWay) {
    using vuxutil::BigNum::Notation;
    // The largest amount the short scale still names: 999.999zz.
    const std::string largest(2043, '9');
    // Past the letters' last suffix their head grows: 10^303 keeps 70 digits before the point.
    const std::string letters303 = "1" + std::string(69, '0') + ".000ZZZ";
    const std::string lettersLargest = std::string(1809, '9') + ".999ZZZ";
    struct Case {
        std::string amount;
        std::string letters;
        std::string shortScale;
        std::string scientific;
    };
    const std::vector<Case> cases = {
        {"0", "0", "0", "0"},
        {"999", "999", "999", "999"},
        {"1000", "1.000A", "1.000K", "1.000e3"},
        {powerOfTen(6), "1.000B", "1.000M", "1.000e6"},
        {powerOfTen(15), "1.000E", "1.000aa", "1.000e15"},
        {powerOfTen(303), letters303, "1.000ds", "1.000e303"},
        {largest, lettersLargest, "999.999zz", "9.999e2042"},
        // Cut, never rounded, in every notation.
        {"1999999", "1.999B", "1.999M", "1.999e6"},
        {"123456789012", "123.456C", "123.456B", "1.234e11"},
        {powerOfTen(12), "1.000D", "1.000T", "1.000e12"},
        {powerOfTen(18), "1.000F", "1.000ab", "1.000e18"},
    };
    for (const Case& c : cases) {
        const BigInteger amount{std::string_view(c.amount)};
        SCOPED_TRACE(std::to_string(c.amount.size()) + " digits");
        EXPECT_EQ(vuxutil::BigNum::getString(amount, Notation::letters), c.letters);
        EXPECT_EQ(vuxutil::BigNum::getString(amount, Notation::short_scale), c.shortScale);
        EXPECT_EQ(vuxutil::BigNum::getString(amount, Notation::scientific), c.scientific);
    }
    // Past the short scale's last name its head grows too, and nothing is lost.
    EXPECT_EQ(vuxutil::BigNum::getString(BigInteger(std::string_view(powerOfTen(2043))),
                                         Notation::short_scale),
              "1000.000zz");
}

TEST(BigNum, TheChosenNotationIsWhatEveryAmountFollowsAndAnUnknownOneIsTheLetters) {
    using vuxutil::BigNum::Notation;
    const BigInteger amount(1234567);
    EXPECT_EQ(vuxutil::BigNum::getString(amount), "1.234B") << "the letters by default";
    vuxutil::BigNum::setNotation(Notation::scientific);
    EXPECT_EQ(vuxutil::BigNum::getString(amount), "1.234e6");
    EXPECT_EQ(vuxutil::BigNum::getString(-amount), "-1.234e6");
    vuxutil::BigNum::setNotation(vuxutil::BigNum::notationFromInt(7));
    EXPECT_EQ(vuxutil::BigNum::notation(), Notation::letters);
    vuxutil::BigNum::setNotation(vuxutil::BigNum::notationFromInt(-1));
    EXPECT_EQ(vuxutil::BigNum::getString(amount), "1.234B");
}
