// SPDX-License-Identifier: MIT
// The battle field's frames in the busy moment (see BusyMoment.h): undrawn, as the simulator and a
// headless run that captures nothing play them (no frame is seen, so no effect is made), and
// drawn. The project's goal for the undrawn frame, the game's logic alone: 20 µs or less.

#include <benchmark/benchmark.h>

#include "bench/support/BusyMoment.h"
#include "engine/render/FramesSeen.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "tests/support/FreshPlayer.h"

namespace {

/// Plays frames of the busy fight; with a renderer each frame is also drawn.
void playBossFight(benchmark::State& state, eng::SdlRenderer* renderer) {
    const FreshPlayer player(YARVEL_ASSET_DIR);
    BusyMoment fight;
    if (!fight.ready()) {
        state.SkipWithError("the game scene or its boss could not be made");
        return;
    }
    std::uint64_t drawCalls = 0;
    for (auto _ : state) {
        fight.frame(renderer);
        if (renderer) drawCalls += renderer->drawCalls();
    }
    if (renderer)
        state.counters["draws/frame"] =
            static_cast<double>(drawCalls) / static_cast<double>(state.iterations());
}

// One iteration is one frame: the time column reads as microseconds per frame.
void BM_BossFightFrameOfDay150(benchmark::State& state) {
    const eng::FramesUnseen unseen;
    playBossFight(state, nullptr);
}
BENCHMARK(BM_BossFightFrameOfDay150)->Unit(benchmark::kMicrosecond);

// The same frames drawn by the software renderer at 540 x 960, as a headless run draws them.
void BM_BossFightFrameOfDay150Drawn(benchmark::State& state) {
    eng::Screen::instance().setFrameSize(eng::Size(540.f, 960.f));
    auto renderer = eng::SdlRenderer::forSurface(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    playBossFight(state, renderer.get());
}
BENCHMARK(BM_BossFightFrameOfDay150Drawn)->Unit(benchmark::kMicrosecond);

}  // namespace
