// SPDX-License-Identifier: MIT
#pragma once
// The coins: a pool reused for every reward, their flight to the counter and touch collection.
#include <vector>

#include "battle/Coin.h"
#include "battle/CoinSource.h"
#include "core/BigInteger.h"
#include "core/SceneManager.h"
#include "engine/base/Types.h"

class CoinManager : public CurrentManager<CoinManager> {
  public:
    /// Coins made at start; a busier moment grows the pool, and it shrinks back to this.
    static constexpr std::size_t kPoolSize = 100;
    /// Coins added at once when every pooled coin is busy.
    static constexpr int kPoolGrowth = 5;

    /// Fills the pool on the scene.
    void Init(SceneStage* scene) override;
    /// Shows `amount` as one coin at `position` (design units), from the first free coin.
    void Show(coin_source source, eng::Vec2 position, const BigInteger& amount);
    /// Adds `count` new coins to the pool and the scene.
    void reserveCoin(int count);
    /// Once a second: lets one free coin beyond the pool size go (the seconds are not read).
    void CheckCoinList(float elapsed);
    /// Every coin back to the pool at once, crediting nothing (rebirth, cloud load).
    void OnDataReload() override;

    std::size_t GetPoolSize() const { return pool_.size(); }
    std::size_t GetActiveCount() const;
    /// The coins now on the field or in flight.
    std::vector<Coin*> GetActiveCoins() const;
    /// The same into `coins` (emptied first), for a caller that asks every frame.
    void GetActiveCoins(std::vector<Coin*>& coins) const;

  private:
    // The scene draws the coins; the pool keeps them too, so it never points at a freed one.
    std::vector<eng::Ref<Coin>> pool_;
};
