// SPDX-License-Identifier: MIT
// Numbers in a save document from outside: a zero with any exponent (RapidJSON's full-precision
// reader takes an undefined path for it, found by the save-document fuzzer) reads as zero, and
// the game's own times read back to the last bit.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "state/SaveDocument.h"
#include "state/SaveKeys.h"

namespace {

double numberRead(const std::string& document, const char* key) {
    const auto values = ReadSaveDocument(document, savekey::kAllKeys);
    EXPECT_TRUE(values) << document;
    if (!values) return -1;
    for (const auto& [name, value] : *values) {
        if (name != key) continue;
        if (const auto* d = std::get_if<double>(&value)) return *d;
        if (const auto* f = std::get_if<float>(&value)) return *f;
    }
    ADD_FAILURE() << key << " not read from " << document;
    return -1;
}

TEST(SaveDocumentNumbers, AZeroWithAnyExponentIsZero) {
    for (const char* zero : {"0e300", "0.000E+308", "-0e-400", "0e-5000", "0.0e-30", "0e23"}) {
        const std::string text = zero;
        EXPECT_EQ(numberRead(R"({"vux_LastPlayTimeData":)" + text + "}", savekey::kLastPlayTime),
                  0.0)
            << zero;
        EXPECT_EQ(numberRead(R"({"vux_SnowTimeData":)" + text + "}", savekey::kSnowTime), 0.0)
            << zero;
    }
}

TEST(SaveDocumentNumbers, ATimeReadsBackToTheLastBit) {
    EXPECT_EQ(numberRead(R"({"vux_LastPlayTimeData":1798104708.7852283})", savekey::kLastPlayTime),
              1798104708.7852283);
    EXPECT_EQ(numberRead(R"({"vux_LastPlayTimeData":1767000000.25})", savekey::kLastPlayTime),
              1767000000.25);
}

}  // namespace
