// SPDX-License-Identifier: MIT
// The saved game's costs: the buff total every hit and tick asks for, a full save as a cloud save
// makes it (every group written and flushed), and a full load as after a cloud load. On a real
// game scene with a hero holding ten buffs, in a fresh temporary data folder.
#include <benchmark/benchmark.h>

#include "app/GameScene.h"
#include "battle/Daddy.h"
#include "engine/base/Object.h"
#include "state/DataManager.h"
#include "tests/support/FreshPlayer.h"

namespace {

/// A game in play: a hero with ten buffs of every kind, levels and balances of a long game.
class PlayedGame {
  public:
    PlayedGame() {
        scene_ = GameScene::create();
        hero_ = scene_ ? scene_->getDaddy() : nullptr;
        if (!hero_) return;
        const buffdata buffs[] = {{0, 3, 2400.f}, {1, 10, 1200.f}, {2, -1, 300.f}, {3, -1, 1.f},
                                  {4, -1, 300.f}, {5, -1, 300.f},  {6, -1, 30.f},  {7, -1, 1.f},
                                  {8, -1, 25.f},  {9, -1, 20.f}};
        for (const buffdata& b : buffs) hero_->AddBuff(b);
        DataManager& data = *DataManager::getInstance();
        data.AddCoin(BigInteger("98765432109876543210987654321098765432109876543210"));
        data.AddCube(4321);
        eng::ReleasePool::current().drain();
    }
    ~PlayedGame() {
        scene_.reset();
        eng::ReleasePool::current().drain();
    }

    bool ready() const { return hero_ && hero_->GetBuffs().size() == 10; }

  private:
    FreshPlayer player_{YARVEL_ASSET_DIR};
    eng::Ref<GameScene> scene_;
    Daddy* hero_ = nullptr;
};

void BM_TotalBuffEffectOverTenBuffs(benchmark::State& state) {
    PlayedGame game;
    if (!game.ready()) return state.SkipWithError("no hero with ten buffs");
    const DataManager& data = *DataManager::getInstance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.GetTotalBuffEffectValue(buffeffect::damage_percent));
        benchmark::DoNotOptimize(data.GetTotalBuffEffectValue(buffeffect::coin_percent));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TotalBuffEffectOverTenBuffs);

void BM_SaveAllDataFlush(benchmark::State& state) {
    PlayedGame game;
    if (!game.ready()) return state.SkipWithError("no hero with ten buffs");
    DataManager& data = *DataManager::getInstance();
    // The store writes every key set, changed or not, so each round writes the whole save.
    for (auto _ : state) data.SaveAllData();
}
BENCHMARK(BM_SaveAllDataFlush)->Unit(benchmark::kMicrosecond);

void BM_LoadAllDataOfAFullSave(benchmark::State& state) {
    PlayedGame game;
    if (!game.ready()) return state.SkipWithError("no hero with ten buffs");
    DataManager& data = *DataManager::getInstance();
    data.SaveAllData();
    for (auto _ : state) data.LoadAllData();
}
BENCHMARK(BM_LoadAllDataOfAFullSave)->Unit(benchmark::kMicrosecond);

}  // namespace
