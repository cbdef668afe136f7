// SPDX-License-Identifier: MIT
// The headless runner as the player's machine runs it: the yarvel executable started in a
// process of its own (YARVEL_BENCH_EXE names another build's to compare), on a fresh data folder.
//
// - A game hour of ordinary play, a tap on the food ten times a second, from a new player and from
//   the simulator's real saves (a day-150 player who fights and buys, a day-250 player with five
//   friends; RealSaves.h), side by side; the counter `x_real_time` is game seconds per wall
//   second. The project's goal: 5,000 or more from every save, so long simulated plays stay
//   quick. Nothing is captured, so nothing is drawn: the game's own work alone is timed.
// - The cold start: one frame of a new player, from exec to exit. The goal: 30 ms or less.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/RealSaves.h"
#include "tests/engine/TempFolder.h"
#include "tools/common/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kHourSeconds = 3600;
constexpr int kTapsPerSecond = 10;

std::string executable() {
    const char* other = std::getenv("YARVEL_BENCH_EXE");
    return other && *other ? other : YARVEL_EXE;
}

/// Runs the executable with `args` (its output discarded, its log silent); its exit code, or -1.
int runYarvel(const std::vector<std::string>& args) {
    setenv("YARVEL_LOG", "silent", 1);
    return tools::runToEnd(executable(), args);
}

/// The tap script of a game hour, written once into `folder`.
std::string tapScript(const TempFolder& folder) {
    const std::string path = folder / "taps.txt";
    std::ofstream out(path);
    for (int i = 0; i < kHourSeconds * kTapsPerSecond; ++i)
        out << (i + 0.5) / kTapsPerSecond << " tap 500 600\n";
    return path;
}

void BM_HeadlessHour(benchmark::State& state) {
    const RealSave& save = realSaves()[state.range(0)];
    state.SetLabel(save.name);
    // Played on from where the save left off (or the usual Monday morning for a new player).
    const double lastPlayed = lastPlayTimeOf(save);
    const long long clock =
        lastPlayed > 0.0 ? static_cast<long long>(lastPlayed) + 1 : 1767603600LL;
    const TempFolder scratch;
    const std::string taps = tapScript(scratch);
    double game = 0.0;
    double wall = 0.0;
    int run = 0;
    for (auto _ : state) {
        const std::string data = scratch / ("run" + std::to_string(run++));
        fs::create_directories(data);
        if (!importRealSave(executable(), save, data)) {
            state.SkipWithError("the save could not be imported");
            return;
        }
        const auto start = Clock::now();
        const int code = runYarvel({"--headless", "--seconds", std::to_string(kHourSeconds),
                                    "--input", taps, "--seed", "7", "--clock",
                                    std::to_string(clock), "--data-dir", data, "--no-analytics"});
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (code != 0) {
            state.SkipWithError("the headless run failed");
            return;
        }
        game += kHourSeconds;
        wall += seconds;
        fs::remove_all(data);
    }
    state.counters["x_real_time"] = wall > 0.0 ? game / wall : 0.0;
}
BENCHMARK(BM_HeadlessHour)
    ->ArgName("save")
    ->DenseRange(0, kRealSaveCount - 1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_HeadlessColdStart(benchmark::State& state) {
    const TempFolder scratch;
    int run = 0;
    for (auto _ : state) {
        const std::string data = scratch / ("run" + std::to_string(run++));
        fs::create_directories(data);
        const auto start = Clock::now();
        const int code =
            runYarvel({"--headless", "--frames", "1", "--data-dir", data, "--no-analytics"});
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (code != 0) {
            state.SkipWithError("the headless run failed");
            return;
        }
        fs::remove_all(data);
    }
}
BENCHMARK(BM_HeadlessColdStart)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
