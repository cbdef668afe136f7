// SPDX-License-Identifier: MIT
// One rule for well-formed UTF-8, which the store command, the text layout, the table check and
// the game service all follow.
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextLayout.h"

namespace {

TEST(Utf8, TakesWellFormedSequencesAndNothingElse) {
    struct Case {
        std::string text;
        std::size_t first;  ///< bytes of the sequence it starts with, 0 for none
        bool whole;
    };
    const Case cases[] = {
        {"", 0, true},
        {"plain", 1, true},
        {"안녕 こんにちは", 3, true},
        {"\xc2\x80", 2, true},           // U+0080, the first two-byte character
        {"\xf0\x90\x80\x80", 4, true},   // U+10000
        {"\xf4\x8f\xbf\xbf", 4, true},   // U+10FFFF, the last
        {"\xef\xbf\xbd", 3, true},       // U+FFFD
        {"\xff", 0, false},              // never a lead byte
        {"\x80", 0, false},              // a continuation alone
        {"\xc3", 0, false},              // cut short
        {"\xc3\x41", 0, false},          // no continuation (0x41 is "A")
        {"\xc0\xaf", 0, false},          // overlong two bytes
        {"\xe0\x80\xaf", 0, false},      // overlong three bytes
        {"\xf0\x80\x80\xaf", 0, false},  // overlong four bytes
        {"\xed\xa0\x80", 0, false},      // a surrogate
        {"\xf4\x90\x80\x80", 0, false},  // past U+10FFFF
        {"\xf5\x80\x80\x80", 0, false},  // a lead byte past U+10FFFF
        {"ok\xed\xa0\x80", 1, false},    // broken further on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::utf8SequenceLength(c.text), c.first) << c.text;
        EXPECT_EQ(eng::isUtf8(c.text), c.whole) << c.text;
    }
}

TEST(Utf8, TheTextLayoutCountsEachByteOfABrokenSequenceAsACharacter) {
    // 0x41 is "A": a lead byte does not swallow the letter after it.
    EXPECT_EQ(eng::utf8Length("\xc3\x41"), 2u);
    EXPECT_EQ(eng::utf8Length("\xed\xa0\x80"), 3u);
    EXPECT_EQ(eng::utf8Length("a\xf0\x90\x80\x80!"), 3u);
}

}  // namespace
