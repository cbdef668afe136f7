// SPDX-License-Identifier: MIT
// Whole simulated plays on the real game: repeatable, and the bot's hands only spend what the
// wallet holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/files/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "sim/SimRun.h"
#include "state/SaveKeys.h"

namespace fs = std::filesystem;

namespace {

class SimRunTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::FileUtils::instance().setAssetRoot(YARVEL_ASSET_DIR); }
    void TearDown() override {
        // The shared store is closed first, so it no longer has its data folder in use when that
        // folder is deleted. This also runs after a failed ASSERT.
        eng::SettingsStore::closeShared();
        for (const fs::path& p : folders_) fs::remove_all(p);
    }

    // Gives every run an empty folder of its own: the process id keeps test processes apart and
    // the count of folders so far separates runs within a test, ending in -0/ and then -1/. The
    // folder must be recorded after its name is built, or the next call would get the same name.
    SimPlan plan(SimStrategy strategy, double hours) {
        SimPlan p;
        p.strategy = strategy;
        p.hours = hours;
        p.seed = 11;
        p.dataDir = fs::temp_directory_path() / ("yarvel-simtest-" + std::to_string(getpid()) +
                                                 "-" + std::to_string(folders_.size()) + "/");
        fs::remove_all(p.dataDir);
        fs::create_directories(p.dataDir);
        folders_.push_back(p.dataDir);
        return p;
    }

    // Comparing the written rows covers every column at once and shows the differing text on
    // failure.
    static std::string csv(const SimOutcome& o) {
        std::ostringstream text;
        writeSimCsv(text, o.samples);
        return text.str();
    }

    std::vector<fs::path> folders_;
};

TEST_F(SimRunTest, TheSameSeedAndStrategyPlayTheSameGame) {
    const SimOutcome first = runSimulation(plan(SimStrategy::active, 4.0 / 60));
    const SimOutcome second = runSimulation(plan(SimStrategy::active, 4.0 / 60));
    ASSERT_TRUE(first.started);
    // Stops here on a wrong count, because the checks below read the first and last rows.
    ASSERT_EQ(first.samples.size(), 4u) << "one row a minute";
    EXPECT_EQ(csv(first), csv(second));
    // Day 1 stage 1 gives 11, so stage 2 of the same day, 12, is already enough.
    EXPECT_GT(first.samples.back().day * 10 + first.samples.back().stage, 11)
        << "four minutes of tapping clear stages";
    // A full minute would be 360 taps; the bound leaves room for almost ten seconds without any.
    EXPECT_GT(first.samples[0].taps, 300) << "six taps a second";
}

TEST_F(SimRunTest, ClosedTimeIsRecordedWithoutPlayAndNoBalanceGoesNegative) {
    const SimOutcome idle = runSimulation(plan(SimStrategy::idle, 9.0));
    ASSERT_TRUE(idle.started);
    EXPECT_EQ(idle.samples.size(), 9u * 60);
    EXPECT_NEAR(idle.playedSeconds, 2 * 120.0, 1.0) << "two looks of two minutes";
    const std::vector<SimVisit> looks = simVisits(SimStrategy::idle, 9.0);
    long taps = 0;
    for (const SimSample& s : idle.samples) {
        const double end = s.minute * 60.0;
        const bool open = std::any_of(looks.begin(), looks.end(), [&](const SimVisit& v) {
            return v.start < end && v.start + v.length > end - 60.0;
        });
        if (!open) {
            EXPECT_EQ(s.taps, 0) << "no taps while closed, minute " << s.minute;
        }
        taps += s.taps;
        EXPECT_NE(s.coins.front(), '-') << "minute " << s.minute;
        EXPECT_NE(s.cubes.front(), '-') << "minute " << s.minute;
    }
    EXPECT_GT(taps, 0) << "the idle player taps while it looks";
}

}  // namespace
