// SPDX-License-Identifier: MIT
#include "battle/CoinManager.h"

#include <algorithm>

#include "core/SceneStage.h"

void CoinManager::Init(SceneStage* scene) {
    SceneManager::Init(scene);
    // A new scene starts a new pool; the old coins went with the old scene.
    pool_.clear();
    reserveCoin(static_cast<int>(kPoolSize));
}

void CoinManager::reserveCoin(int count) {
    for (int i = 0; i < count; ++i) {
        Coin* coin = Coin::create();
        if (!coin) return;
        if (scene_) scene_->addChild(coin);
        pool_.emplace_back(coin);
    }
}

void CoinManager::Show(coin_source source, eng::Vec2 position, const BigInteger& amount) {
    auto free = std::find_if(pool_.begin(), pool_.end(),
                             [](const eng::Ref<Coin>& c) { return !c->isActive(); });
    Coin* coin = nullptr;
    if (free != pool_.end()) {
        coin = free->get();
    } else {
        reserveCoin(kPoolGrowth);
        // Coin::create can fail and add nothing. The last coin is then still a busy one, or there
        // is none, and the award is not shown.
        if (pool_.empty() || pool_.back()->isActive()) return;
        coin = pool_.back().get();
    }
    coin->Show(source, position, amount);
}

void CoinManager::CheckCoinList(float) {
    // A busy last coin holds up trimming even when others before it are free.
    if (pool_.size() <= kPoolSize || pool_.back()->isActive()) return;
    pool_.back()->removeFromParent();
    pool_.pop_back();
}

void CoinManager::OnDataReload() {
    for (const eng::Ref<Coin>& coin : pool_) coin->Hide();
}

std::vector<Coin*> CoinManager::GetActiveCoins() const {
    std::vector<Coin*> out;
    GetActiveCoins(out);
    return out;
}

void CoinManager::GetActiveCoins(std::vector<Coin*>& coins) const {
    coins.clear();
    for (const eng::Ref<Coin>& c : pool_)
        if (c->isActive()) coins.push_back(c.get());
}

std::size_t CoinManager::GetActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        pool_.begin(), pool_.end(), [](const eng::Ref<Coin>& c) { return c->isActive(); }));
}
