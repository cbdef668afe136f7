// SPDX-License-Identifier: MIT
// The double reading the web build falls back on must read what std::from_chars reads, to the
// same bit, stop where it stops and refuse what it refuses.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "engine/base/NumberText.h"

namespace {

template <class T, class Bits, std::size_t N>
void expectSameReadings(const std::string (&cases)[N]) {
    for (const std::string& text : cases) {
        const char* first = text.data();
        const char* last = first + text.size();
        T expected = 42;
        T seen = 42;
        const auto want = std::from_chars(first, last, expected);
        const auto got = eng::fromCharsByStrtod(first, last, seen);
        EXPECT_EQ(got.ec, want.ec) << '"' << text << '"';
        EXPECT_EQ(got.ptr - first, want.ptr - first) << '"' << text << '"';
        EXPECT_EQ(std::bit_cast<Bits>(seen), std::bit_cast<Bits>(expected)) << '"' << text << '"';
    }
}

TEST(NumberText, TheStrtodReadingMatchesFromChars) {
    const std::string cases[] = {
        "0",
        "-0",
        "1",
        "-1.5",
        "3.14159",
        "1e3",
        "1E-3",
        "2.5e+10",
        "0e300",
        "1e308",
        "1e309",
        "-1e309",
        "4.9e-324",
        "1e-400",
        "123abc",
        "1.2.3",
        ".5",
        "5.",
        "+1",
        " 1",
        "",
        "-",
        "e5",
        "0x1p3",
        "inf",
        "nan",
        "1.7976931348623157e308",
        "0.1000000000000000055511151231257827",
        "9007199254740993",
        "-2.2250738585072014e-308",
    };
    expectSameReadings<double, std::uint64_t>(cases);
    expectSameReadings<float, std::uint32_t>(cases);
}

template <class T, class Bits, std::size_t N>
void expectExactWritings(const T (&values)[N], std::ptrdiff_t longest) {
    for (T value : values) {
        char text[64];
        const auto written = eng::toCharsBySnprintf(text, text + sizeof text, value);
        ASSERT_EQ(written.ec, std::errc());
        T back = 0;
        eng::fromCharsByStrtod(text, written.ptr, back);
        EXPECT_EQ(std::bit_cast<Bits>(back), std::bit_cast<Bits>(value))
            << std::string(text, written.ptr);
        EXPECT_LE(written.ptr - text, longest) << std::string(text, written.ptr);
    }
}

TEST(NumberText, TheSnprintfWritingReadsBackExactly) {
    const double doubles[] = {0.0,           -0.0,     1.0,      0.1,
                              -2.5,          1e300,    4.9e-324, 1.7976931348623157e308,
                              123456789.125, 1.0 / 3.0};
    expectExactWritings<double, std::uint64_t>(doubles, 24);
    // A float's own shortest text, not its double's ("0.1", not "0.100000001490116").
    const float floats[] = {0.1f, -3.75f, 3.4028235e38f, 1e-45f, 16777217.f};
    expectExactWritings<float, std::uint32_t>(floats, 16);
    char small[2];
    EXPECT_EQ(eng::toCharsBySnprintf(small, small + sizeof small, 0.125).ec,
              std::errc::value_too_large);
}

TEST(NumberText, WholeNumbersGoStraightToFromChars) {
    int value = 0;
    const std::string text = "-123x";
    const auto read = eng::fromChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(value, -123);
    EXPECT_EQ(read.ptr, text.data() + 4);
}

}  // namespace
