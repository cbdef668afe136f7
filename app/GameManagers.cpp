// SPDX-License-Identifier: MIT
#include "app/GameManagers.h"

#include "battle/CoinManager.h"
#include "battle/FoodManager.h"
#include "core/TextManager.h"
#include "rewards/CubeShopManager.h"
#include "rewards/GoldBoxManager.h"
#include "rewards/PresentManager.h"
#include "rewards/RentalManager.h"
#include "state/DataManager.h"
#include "state/SoundManager.h"
#include "ui/MenuManager.h"
#include "world/DayManager.h"
#include "world/DripManager.h"

GameManagers::GameManagers()
    : text_(eng::make<TextManager>()),
      food_(eng::make<FoodManager>()),
      data_(eng::make<DataManager>()),
      day_(eng::make<DayManager>()),
      present_(eng::make<PresentManager>()),
      goldBox_(eng::make<GoldBoxManager>()),
      rental_(eng::make<RentalManager>()),
      menu_(eng::make<MenuManager>()),
      shop_(eng::make<CubeShopManager>()),
      coin_(eng::make<CoinManager>()),
      sound_(eng::make<SoundManager>()),
      drip_(eng::make<DripManager>()) {}

GameManagers::~GameManagers() {
    // Last made, first ended; the references go with the members, after every one has ended.
    const std::array<SceneManager*, kCount> managers = all();
    for (auto it = managers.rbegin(); it != managers.rend(); ++it) (*it)->End();
}

void GameManagers::LeaveScene(const SceneStage* scene, const HeroBuffs* hero) {
    for (SceneManager* manager : all()) manager->LeaveScene(scene);
    if (data_->GetHero() == hero) data_->SetHero(nullptr);
}

std::array<SceneManager*, GameManagers::kCount> GameManagers::all() const {
    return {text_.get(),   food_.get(), data_.get(), day_.get(),  present_.get(), goldBox_.get(),
            rental_.get(), menu_.get(), shop_.get(), coin_.get(), sound_.get(),   drip_.get()};
}
