// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "platform/LocalAnalytics.h"

namespace {

std::vector<std::string> readLines(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LocalAnalytics, AppendsOneJsonObjectALineWithItsTime) {
    // The process id keeps test runs going on at the same time out of each other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("yarvel-analytics-test-" + std::to_string(getpid()) + ".jsonl");
    std::filesystem::remove(path);
    // The half second shows that the fraction of a second reaches the file too.
    eng::Clock::instance().useVirtualTime(1700000000.5);
    {
        LocalAnalytics analytics(path.string());
        analytics.logScreen("game play");
        analytics.logEvent("daddy", "level up", "damage \"quoted\"", 12);
        EXPECT_TRUE(readLines(path).empty()) << "kept until dispatched";
        analytics.dispatchHits();
        analytics.logScreen("game play");
    }  // the rest is written when the service goes away
    eng::Clock::instance().useSystemTime();

    const auto lines = readLines(path);
    // Two lines come from the dispatch and the third from the destructor; lines[1] is the event,
    // logged second.
    ASSERT_EQ(lines.size(), 3u);
    rapidjson::Document doc;
    doc.Parse(lines[1].c_str());
    ASSERT_FALSE(doc.HasParseError()) << lines[1];
    EXPECT_STREQ(doc["kind"].GetString(), "event");
    EXPECT_STREQ(doc["label"].GetString(), "damage \"quoted\"");
    EXPECT_EQ(doc["value"].GetInt64(), 12);
    EXPECT_DOUBLE_EQ(doc["time"].GetDouble(), 1700000000.5);
    std::filesystem::remove(path);
}

}  // namespace
