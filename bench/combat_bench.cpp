// The battle's per-frame cost, logic and actions without drawing: the game scene running a fight
// with automatic attacks at 20 a second and 100 coins always in flight. Time per iteration is
// time per frame.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppShell.h"
#include "app/GameScene.h"
#include "battle/CoinManager.h"
#include "battle/Daddy.h"
#include "engine/app/Director.h"
#include "engine/base/Object.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "state/BuffTypes.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr std::size_t kCoinsInFlight = 100;

void BM_FightWithCoinsInFlight(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "yarvel-combat-bench";
    std::filesystem::remove_all(dataDir);
    eng::SettingsStore::closeShared();
    eng::host::setDataDir(dataDir.string());
    eng::FileUtils::instance().setAssetRoot(YARVEL_ASSET_DIR);
    eng::FileUtils::instance().clearSearchFolders();
    AppShell::addSearchFolders();
    eng::EventDispatcher::instance().removeAllListeners();

    eng::Ref<eng::Scene> root(eng::Scene::create({1000, 1600}));
    GameScene* game = GameScene::create();
    root->addChild(game);
    root->onEnter();
    eng::Director& director = eng::Director::instance();
    director.runWithScene(root.get());
    // Two automatic-attack buffs of 10 a second each.
    game->getDaddy()->AddBuff({static_cast<std::int32_t>(bufftype::autoattack), -1, 1e9f});
    game->getDaddy()->AddBuff({static_cast<std::int32_t>(bufftype::cube_autoattack), -1, 1e9f});
    CoinManager& coins = *CoinManager::getInstance();

    for (auto _ : state) {
        while (coins.GetActiveCount() < kCoinsInFlight)
            coins.Show(coin_source::coin_food, {500.f, 500.f}, 1);
        director.tick(kFrame);
        eng::ReleasePool::current().drain();
    }
    director.shutdown();
    root.reset();
    eng::ReleasePool::current().drain();
    eng::SettingsStore::closeShared();
}
BENCHMARK(BM_FightWithCoinsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
