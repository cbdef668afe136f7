// SPDX-License-Identifier: MIT
// The text filler: every conversion the text table uses, place by place, never printf.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FillText.h"

namespace {

TEST(FillText, FillsEveryConversionOfTheTextTable) {
    struct Case {
        std::string format;
        std::vector<FillValue> values;
        std::string expected;
    };
    // A minus sign counts toward the width, so -3 in "%03d" becomes "-03". A conversion without a
    // value adds nothing, and spare values are ignored. Unsupported conversions such as "%n" or
    // "%-3d" stay as written. 2.25 is an exact tie in binary and goes to the even digit, 2.2.
    const Case cases[] = {
        {"DAY %d (%d/%d)", {299, 11, 10}, "DAY 299 (11/10)"},
        {"%d-%02d-%02d %02d:%02d:%02d", {2026, 1, 9, 7, 5, 0}, "2026-01-09 07:05:00"},
        {"%d년 %d월 %d일 %02d:%02d:%02d", {2026, 12, 31, 23, 59, 59}, "2026년 12월 31일 23:59:59"},
        {"%02d", {-3}, "-3"},
        {"%03d", {-3}, "-03"},
        {"%02d", {123}, "123"},
        {"Air! %s", {"1.234A"}, "Air! 1.234A"},
        {"speed up x %.01f", {1.8}, "speed up x 1.8"},
        {"x %.1f", {2.25}, "x 2.2"},
        {"x %.1f", {3}, "x 3.0"},
        {"%02.0f:00 Time Buff", {7.0}, "07:00 Time Buff"},
        {"%02.0f:00 Time Buff", {13}, "13:00 Time Buff"},
        {"Every rebirth adds %d%% damage", {300}, "Every rebirth adds 300% damage"},
        {"Lv %d", {"7"}, "Lv 7"},
        {"%s coins", {12}, "12 coins"},
        {"%d and %d", {1}, "1 and "},
        {"%d", {1, 2}, "1"},
        {"100%", {}, "100%"},
        {"%s %n %x %", {"a"}, "a %n %x %"},
        {"%5d|%-3d", {42, 1}, "   42|%-3d"},
    };
    // The values are passed as braced lists, whose length is fixed in the source, hence one call
    // for each count. The default branch reads six values, so a new row with four or five needs
    // its own case or it would index past the vector.
    for (const Case& c : cases) {
        std::string filled;
        switch (c.values.size()) {
            case 0:
                filled = fillText(c.format, {});
                break;
            case 1:
                filled = fillText(c.format, {c.values[0]});
                break;
            case 2:
                filled = fillText(c.format, {c.values[0], c.values[1]});
                break;
            case 3:
                filled = fillText(c.format, {c.values[0], c.values[1], c.values[2]});
                break;
            default:
                filled = fillText(c.format, {c.values[0], c.values[1], c.values[2], c.values[3],
                                             c.values[4], c.values[5]});
                break;
        }
        EXPECT_EQ(filled, c.expected) << c.format;
    }
}

// The single value goes to the first "%s"; the later conversions find none and add nothing, not
// even the padding their huge widths ask for.
TEST(FillText, AFormatFromOutsideCannotReachPastItsValues) {
    // printf with this format would read arguments that are not there.
    EXPECT_EQ(fillText("%s%s%s%s%d%d%.99999f%099999d", {"x"}), "x");
    // A format that ends before its conversion letter is kept as plain text, and the value goes
    // unused.
    EXPECT_EQ(fillText("%", {1}), "%");
    EXPECT_EQ(fillText("%0", {1}), "%0");
}

}  // namespace
