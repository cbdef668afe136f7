// SPDX-License-Identifier: MIT
#include "bench/support/BusyMoment.h"

#include "app/GameScene.h"
#include "battle/CoinManager.h"
#include "battle/Daddy.h"
#include "battle/FoodManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/sched/FrameTick.h"
#include "engine/store/SettingsStore.h"
#include "state/BuffTypes.h"
#include "state/SaveKeys.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr std::size_t kCoinsInFlight = 100;

}  // namespace

BusyMoment::BusyMoment() {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    // The day must be in the store before the scene is made, or the fight would not start at this
    // boss.
    store.setInt(savekey::kDayNumber, 150);
    store.setInt(savekey::kDayLevel, 10);
    scene_ = GameScene::createScene();
    if (!scene_) return;
    scene_->onEnter();
    eng::ReleasePool::current().drain();
    auto* game = static_cast<GameScene*>(scene_->getChildren().front().get());
    if (!game || !game->getDaddy() || !FoodManager::getInstance()->GetCurrentFood()) return;
    // Two automatic-attack buffs of 10 a second each.
    game->getDaddy()->AddBuff({static_cast<std::int32_t>(bufftype::autoattack), -1, 1e9f});
    game->getDaddy()->AddBuff({static_cast<std::int32_t>(bufftype::cube_autoattack), -1, 1e9f});
    ready_ = true;
}

// An entered scene is taken down even when ready() stayed false; the listeners go too, as the
// dispatcher is shared and outlives this object.
BusyMoment::~BusyMoment() {
    if (!scene_) return;
    scene_->onExit();
    scene_->removeAllChildren();
    eng::EventDispatcher::instance().removeAllListeners();
    eng::ReleasePool::current().drain();
}

void BusyMoment::frame(eng::Renderer* renderer) {
    CoinManager& coins = *CoinManager::getInstance();
    FoodManager& foods = *FoodManager::getInstance();
    while (coins.GetActiveCount() < kCoinsInFlight)
        coins.Show(coin_source::coin_food, {500.f, 500.f}, 1);
    if (Food* boss = foods.GetCurrentFood()) {
        // Every third frame gives 60 / 3 = 20 hits a second, starting with frame 0.
        if (frame_ % 3 == 0) boss->Damage(BigInteger(7), _damagetype::normal, true);
        if (frame_ % 60 == 0) foods.showDeadEffect(boss->getPosition());
        if (frame_ % 30 == 0) foods.ShowArrowEffect({150.f, 400.f}, boss->getPosition());
    }
    eng::tickWorld(kFrame);
    if (renderer) {
        renderer->beginFrame(eng::Screen::instance().designToPixels(), eng::Color4B(0, 0, 0, 255));
        scene_->visit(*renderer, eng::DrawState{});
        renderer->present();
    }
    eng::ReleasePool::current().drain();
    ++frame_;
}
