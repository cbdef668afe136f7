// SPDX-License-Identifier: MIT
// The balance simulator's speed goal: an hour of active play, the real game undrawn and driven by
// the bot, in 0.72 s or less (5,000 times real time), and so over a whole day's play. Each
// iteration plays a new player's first hour; the counter `x_real_time` is game seconds per wall
// second.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/files/FileUtils.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/store/SettingsStore.h"
#include "sim/SimRun.h"

namespace {

void BM_SimActiveFirstHour(benchmark::State& state) {
    namespace fs = std::filesystem;
    eng::FileUtils::instance().setAssetRoot(YARVEL_ASSET_DIR);
    double game = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        SimPlan plan;
        plan.hours = 1.0;
        // Where the sim command plays too: in memory when the system has it.
        const std::string memory = eng::memoryFolder();
        plan.dataDir = (memory.empty() ? fs::temp_directory_path() : fs::path(memory)) /
                       ("yarvel-simbench-" + std::to_string(getpid()) + "/");
        fs::remove_all(plan.dataDir);
        fs::create_directories(plan.dataDir);
        const SimOutcome outcome = runSimulation(plan);
        eng::SettingsStore::closeShared();
        fs::remove_all(plan.dataDir);
        if (!outcome.started) {
            state.SkipWithError("the game scene could not start");
            return;
        }
        game += outcome.playedSeconds;
        wall += outcome.wallSeconds;
    }
    state.counters["x_real_time"] = wall > 0.0 ? game / wall : 0.0;
}
BENCHMARK(BM_SimActiveFirstHour)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
