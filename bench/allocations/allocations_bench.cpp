// SPDX-License-Identifier: MIT
// Heap allocations a frame: ordinary play (a tap on the food ten times a second, undrawn) from a
// new player's first day and from a day-150 save, the simulator's bot playing for real (tapping,
// swiping, picking up coins, shopping in the menus) from each of the real saves (RealSaves.h),
// and the undrawn busy moment (BusyMoment.h). The game's goal is at most one a frame in real
// play; the "allocs/frame" counter is the average over the frames measured, after a warm-up. A
// separate program: the counting of every malloc must not weigh on the other benchmarks' times.

#include <benchmark/benchmark.h>

#include "bench/allocations/CountingMalloc.h"
#include "bench/support/BusyMoment.h"
#include "bench/support/RealSaves.h"
#include "bench/support/TappingPlay.h"
#include "engine/render/FramesSeen.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SqliteMemory.h"
#include "sim/SimBot.h"
#include "sim/SimSession.h"
#include "sim/SimShopper.h"
#include "state/SaveKeys.h"
#include "tests/support/FreshPlayer.h"

namespace {

// As the game does when it starts, before any store is opened.
const bool kSqliteMemoryRecycled = eng::recycleSqliteMemory();

constexpr int kWarmUpFrames = 60 * 60;
constexpr int kMeasuredFrames = 60 * 60;

template <class Play>
void countFrames(benchmark::State& state, Play& play) {
    for (int i = 0; i < kWarmUpFrames; ++i) play.frame();
    const std::uint64_t before = allocations::count();
    for (auto _ : state) play.frame();
    state.counters["allocs/frame"] = static_cast<double>(allocations::count() - before) /
                                     static_cast<double>(state.iterations());
}

void BM_AllocationsPerFrameTapping(benchmark::State& state) {
    const FreshPlayer player(YARVEL_ASSET_DIR);
    const int day = static_cast<int>(state.range(0));
    if (day > 1) eng::SettingsStore::shared().setInt(savekey::kDayNumber, day);
    eng::SettingsStore::closeShared();
    TappingPlay play(player.dataDir());
    if (!play.ready()) {
        state.SkipWithError("the game scene could not start");
        return;
    }
    countFrames(state, play);
}
BENCHMARK(BM_AllocationsPerFrameTapping)
    ->ArgName("day")
    ->Arg(1)
    ->Arg(150)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_AllocationsPerFrameBusyMoment(benchmark::State& state) {
    const FreshPlayer player(YARVEL_ASSET_DIR);
    BusyMoment fight;
    if (!fight.ready()) {
        state.SkipWithError("the game scene or its boss could not be made");
        return;
    }
    struct Undrawn {
        BusyMoment& fight;
        void frame() { fight.frame(nullptr); }
    } play{fight};
    // As an undrawn run plays it: no frame is seen, so no effect is made.
    const eng::FramesUnseen unseen;
    countFrames(state, play);
}
BENCHMARK(BM_AllocationsPerFrameBusyMoment)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_AllocationsPerFrameBotPlay(benchmark::State& state) {
    const RealSave& save = realSaves()[state.range(0)];
    state.SetLabel(save.name);
    const FreshPlayer player(YARVEL_ASSET_DIR);
    eng::SettingsStore::closeShared();
    if (!importRealSave(YARVEL_EXE, save, player.dataDir())) {
        state.SkipWithError("the save could not be imported");
        return;
    }
    const double lastPlayed = lastPlayTimeOf(save);
    SimSession session(player.dataDir(), 7, lastPlayed > 0.0 ? lastPlayed + 1.0 : 1767603600.0);
    if (!session.open()) {
        state.SkipWithError("the game scene could not start");
        return;
    }
    SimShopper shopper(SimBot::kTapsPerSecond);
    SimBot bot(shopper);
    // Longer than warm-up and measurement together, so the visit never ends in between.
    bot.beginVisit(session.scene(), true, 3600.0);
    struct BotFrames {
        SimSession& session;
        SimBot& bot;
        void frame() {
            bot.act(SimSession::kStep);
            session.step();
        }
    } play{session, bot};
    countFrames(state, play);
}
BENCHMARK(BM_AllocationsPerFrameBotPlay)
    ->ArgName("save")
    ->DenseRange(0, kRealSaveCount - 1)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
