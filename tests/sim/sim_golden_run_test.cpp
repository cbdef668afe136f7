// SPDX-License-Identifier: MIT
// A short simulated play kept as a file: work on the simulator's or the game's speed must not
// change what the game does. A change meant to alter the game's results rewrites it with
// YARVEL_UPDATE_GOLDEN=1 (cd build/asan && YARVEL_UPDATE_GOLDEN=1 ctest -R Golden).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/files/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "sim/SimRun.h"

namespace fs = std::filesystem;

namespace {

TEST(GoldenSimRun, ThreeMinutesOfActivePlayGiveTheKeptRows) {
    eng::FileUtils::instance().setAssetRoot(YARVEL_ASSET_DIR);
    SimPlan plan;
    plan.strategy = SimStrategy::active;
    plan.hours = 3.0 / 60;
    plan.seed = 5;
    plan.dataDir =
        fs::temp_directory_path() / ("yarvel-simgolden-" + std::to_string(getpid()) + "/");
    fs::remove_all(plan.dataDir);
    fs::create_directories(plan.dataDir);
    const SimOutcome outcome = runSimulation(plan);
    eng::SettingsStore::closeShared();
    fs::remove_all(plan.dataDir);
    ASSERT_TRUE(outcome.started);
    std::ostringstream rows;
    writeSimCsv(rows, outcome.samples);

    const std::string path = std::string(YARVEL_TEST_DATA) + "/sim/active-3min-seed5.csv";
    if (const char* update = std::getenv("YARVEL_UPDATE_GOLDEN"); update && *update == '1') {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << rows.str();
    }
    std::ifstream kept(path);
    ASSERT_TRUE(kept) << "no kept run " << path << " (YARVEL_UPDATE_GOLDEN=1 makes it)";
    std::stringstream expected;
    expected << kept.rdbuf();
    EXPECT_EQ(rows.str(), expected.str())
        << "the same seed and strategy played differently; if the game was meant to change, run "
           "again with YARVEL_UPDATE_GOLDEN=1 and look at the rows";
}

}  // namespace
