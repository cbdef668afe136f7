// SPDX-License-Identifier: MIT
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

// A log line names files and keys that came from outside; their control bytes reach the
// terminal only as visible escapes, and a NUL does not cut the line short.
TEST(Log, ControlBytesInAMessageAreShownAsEscapes) {
    const eng::LogLevel saved = eng::logLevel();
    eng::setLogLevel(eng::LogLevel::Info);
    ::testing::internal::CaptureStderr();
    eng::logWarn("store", "key ", std::string("a\x1b[2Jb\0c\n", 9), " kept; 안녕");
    const std::string shown = ::testing::internal::GetCapturedStderr();
    eng::setLogLevel(saved);
    EXPECT_EQ(shown, "[warn] store: key a\\x1b[2Jb\\x00c\\x0a kept; 안녕\n");
}

}  // namespace
