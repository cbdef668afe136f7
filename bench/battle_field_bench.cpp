// The battle field's frames in a busy moment, without and with drawing: a day-150 boss under the
// hero's automatic attacks at 20 a second and 20 more hits a second, each with its floating number
// and blood, 100 coins always in flight, a death burst of the whole blood pool every second, an
// arrow trail twice a second, and the space day's 15 turning layers of twinkling stars.

#include <benchmark/benchmark.h>

#include "app/GameScene.h"
#include "battle/CoinManager.h"
#include "battle/Daddy.h"
#include "battle/FoodManager.h"
#include "engine/base/Object.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/sched/FrameTick.h"
#include "engine/store/SettingsStore.h"
#include "state/BuffTypes.h"
#include "state/SaveKeys.h"
#include "tests/support/FreshPlayer.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr std::size_t kCoinsInFlight = 100;

/// The game scene of a fresh player saved on day 150 at the boss.
eng::Ref<eng::Scene> bossOfDay150() {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setInt(savekey::kDayNumber, 150);
    store.setInt(savekey::kDayLevel, 10);
    eng::Ref<eng::Scene> scene = GameScene::createScene();
    if (scene) scene->onEnter();
    eng::ReleasePool::current().drain();
    return scene;
}

/// Plays frames of the busy fight; with a renderer each frame is also drawn.
void playBossFight(benchmark::State& state, eng::Renderer* renderer) {
    const FreshPlayer player(YARVEL_ASSET_DIR);
    eng::Ref<eng::Scene> scene = bossOfDay150();
    FoodManager& foods = *FoodManager::getInstance();
    GameScene* game = scene ? static_cast<GameScene*>(scene->getChildren().front().get()) : nullptr;
    if (!game || !game->getDaddy() || !foods.GetCurrentFood()) {
        state.SkipWithError("the game scene or its boss could not be made");
        return;
    }
    // Two automatic-attack buffs of 10 a second each.
    game->getDaddy()->AddBuff({static_cast<std::int32_t>(bufftype::autoattack), -1, 1e9f});
    game->getDaddy()->AddBuff({static_cast<std::int32_t>(bufftype::cube_autoattack), -1, 1e9f});
    CoinManager& coins = *CoinManager::getInstance();
    int frame = 0;
    for (auto _ : state) {
        while (coins.GetActiveCount() < kCoinsInFlight)
            coins.Show(coin_source::coin_food, {500.f, 500.f}, 1);
        if (Food* boss = foods.GetCurrentFood()) {
            if (frame % 3 == 0) boss->Damage(BigInteger(7), _damagetype::normal, true);
            if (frame % 60 == 0) foods.showDeadEffect(boss->getPosition());
            if (frame % 30 == 0) foods.ShowArrowEffect({150.f, 400.f}, boss->getPosition());
        }
        eng::tickWorld(kFrame);
        if (renderer) {
            renderer->beginFrame(eng::Screen::instance().designToPixels(),
                                 eng::Color4B(0, 0, 0, 255));
            scene->visit(*renderer, eng::DrawState{});
            renderer->present();
        }
        eng::ReleasePool::current().drain();
        ++frame;
    }
    scene->onExit();
    scene->removeAllChildren();
    eng::EventDispatcher::instance().removeAllListeners();
    eng::ReleasePool::current().drain();
}

// One iteration is one frame: the time column reads as microseconds per frame.
void BM_BossFightFrameOfDay150(benchmark::State& state) {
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
