// SPDX-License-Identifier: MIT
#include "core/BigInteger.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

// The explicit string_view selects the constructor that reads text. It throws
// std::invalid_argument on malformed input, so a mistyped literal fails the test instead of
// becoming some other number.
BigInteger big(const char* decimal) {
    return BigInteger(std::string_view(decimal));
}

TEST(BigInteger, ArithmeticAgreesWithPlainIntegersAndGrowsPastThem) {
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
        const char* difference;
        const char* product;
        const char* quotient;
        const char* remainder;
    };
    // In each row a equals quotient times b plus remainder, which is a quick check when adding
    // one: for -17 and 5, -3 * 5 + -2 = -17. The last two rows go past 64 bits.
    const std::vector<Case> cases = {
        {"17", "5", "22", "12", "85", "3", "2"},
        // Division truncates toward zero; the remainder keeps the dividend's sign.
        {"-17", "5", "-12", "-22", "-85", "-3", "-2"},
        {"17", "-5", "12", "22", "-85", "-3", "2"},
        {"-17", "-5", "-22", "-12", "85", "3", "-2"},
        {"0", "7", "7", "-7", "0", "0", "0"},
        {"99999999999999999999", "1", "100000000000000000000", "99999999999999999998",
         "99999999999999999999", "99999999999999999999", "0"},
        {"123456789012345678901234567890", "1000000000000", "123456789012345679901234567890",
         "123456789012345677901234567890", "123456789012345678901234567890000000000000",
         "123456789012345678", "901234567890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " and " + c.b);
        const BigInteger a = big(c.a);
        const BigInteger b = big(c.b);
        // Results are compared as text, so a mistake in BigInteger's own equality cannot hide one
        // in the arithmetic.
        EXPECT_EQ((a + b).toString(), c.sum);
        EXPECT_EQ((a - b).toString(), c.difference);
        EXPECT_EQ((a * b).toString(), c.product);
        EXPECT_EQ((a / b).toString(), c.quotient);
        EXPECT_EQ((a % b).toString(), c.remainder);
    }
}

// The multiplication has to come before the division: 1999 * 115 = 229885, and dividing by 100
// cuts 2298.85 to 2298.
TEST(BigInteger, PercentBonusesTruncateLikeTheGameExpects) {
    // amount × (100 + p) / 100
    EXPECT_EQ(BigInteger(1999) * (100 + 15) / 100, 2298);
    // 112^3 is 1404928, so 140492800 / 1000000 gives 140. Dividing first would leave 1, and the
    // result would be 100.
    EXPECT_EQ(BigInteger::pow(112, 3) * 100 / BigInteger::pow(100, 3), 140);
}

TEST(BigInteger, ComparesWithAmountsAndPlainIntegers) {
    const BigInteger large = big("100000000000000000000000");
    EXPECT_LT(BigInteger(-3), BigInteger(2));
    // The limits have different built-in types, signed long long and unsigned long, so these lines
    // also cover mixed comparisons where the big value fits neither.
    EXPECT_GT(large, LLONG_MAX);
    EXPECT_GT(large, ULONG_MAX);
    EXPECT_LT(-large, LLONG_MIN);
    EXPECT_EQ(BigInteger(0), 0);
    EXPECT_NE(BigInteger(1), 0u);
    EXPECT_LE(BigInteger(5), 5);
    EXPECT_EQ(big("+42"), big("42"));
    // Zero has no separate negative form; a sign kept on it would make this comparison fail.
    EXPECT_EQ(big("-0"), 0);
    EXPECT_EQ(big("000123"), 123);
}

TEST(BigInteger, CopiesAreDeepAndMovesLeaveAUsableValue) {
    BigInteger a = big("123456789123456789123456789");
    BigInteger copy = a;
    // The copy is changed in place, so storage shared with the source would show up in the next
    // check.
    copy += 1;
    EXPECT_EQ(a.toString(), "123456789123456789123456789");
    BigInteger moved = std::move(a);
    EXPECT_EQ(moved.toString(), "123456789123456789123456789");
    a = 7;  // a moved-from amount can be assigned and used again
    EXPECT_EQ(a + moved, big("123456789123456789123456796"));
    // Self-assignment must keep the value; an assignment that released its own digits before
    // copying them would lose it.
    moved = moved;
    EXPECT_EQ(moved.toString(), "123456789123456789123456789");
}

TEST(BigInteger, ConvertsToIntClampedAndCountsDigits) {
    EXPECT_EQ(BigInteger(-12345).toInt(), -12345);
    EXPECT_EQ(big("2147483647").toInt(), INT_MAX);
    // One above INT_MAX is clamped, so toInt gives the same answer here as for a real INT_MAX.
    // Only fitsInt tells the two apart.
    EXPECT_EQ(big("2147483648").toInt(), INT_MAX);
    EXPECT_EQ(big("-99999999999999999999").toInt(), INT_MIN);
    EXPECT_FALSE(big("2147483648").fitsInt());
    EXPECT_EQ(big("99999999999999999999").toLongLong(), LLONG_MAX);
    EXPECT_DOUBLE_EQ(big("1000000000000000000000").toDouble(), 1e21);

    // The sign is not counted and zero has one digit. The pairs sit on both sides of a power of
    // ten, where an estimate made from logarithms would slip by one.
    const std::vector<std::pair<const char*, std::size_t>> digits = {{"0", 1},
                                                                     {"9", 1},
                                                                     {"10", 2},
                                                                     {"-999", 3},
                                                                     {"1000", 4},
                                                                     {"99999999999999999999", 20},
                                                                     {"100000000000000000000", 21}};
    for (const auto& [text, count] : digits) EXPECT_EQ(big(text).digitCount(), count) << text;
}

TEST(BigInteger, ADividingZeroIsAnErrorTheCallerCanCatch) {
    BigInteger a = 10;
    EXPECT_THROW(a / 0, std::domain_error);
    EXPECT_THROW(a % BigInteger(), std::domain_error);
    EXPECT_THROW(a /= 0, std::domain_error);
    EXPECT_EQ(a, 10);  // unchanged after the refused division
    // EXPECT_THROW checks only the type, so the division is repeated to look at the message. If
    // nothing were thrown this block would pass silently; the checks above cover that case.
    try {
        a / 0;
    } catch (const std::domain_error& error) {
        EXPECT_NE(std::string(error.what()).find("zero"), std::string::npos);
    }
}

TEST(BigInteger, TextThatIsNotADecimalNumberIsRefused) {
    // The last entry is an Arabic-Indic digit, which Unicode counts as a digit but which is not
    // ASCII. isDecimal and the constructor must agree on every entry.
    for (const char* text : {"", "-", "+", "12a", " 12", "12 ", "1.5", "1e5", "0x10", "--1", "١"}) {
        EXPECT_FALSE(BigInteger::isDecimal(text)) << text;
        EXPECT_THROW(BigInteger(std::string_view(text)), std::invalid_argument) << text;
    }
    try {
        BigInteger(std::string_view("12a"));
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"12a\""), std::string::npos);
    }
}

TEST(BigInteger, ADamagedSavedValueFallsBackToTheDefaultWithALineNamingTheKey) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it must not outlive this test.
    eng::setLogSink([&](eng::LogLevel, std::string_view, std::string_view message) {
        lines.emplace_back(message);
    });
    EXPECT_EQ(BigInteger::parseOr("12345678901234567890", 0, "vux_CoinData"),
              big("12345678901234567890"));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(BigInteger::parseOr("12#4", 100, "vux_CoinData"), 100);
    // The sink is reset before the ASSERT below, because a failed ASSERT returns at once and would
    // leave a sink pointing at a destroyed vector.
    eng::setLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("vux_CoinData"), std::string::npos);
    EXPECT_NE(lines[0].find("12#4"), std::string::npos);
}

}  // namespace
