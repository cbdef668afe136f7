// SPDX-License-Identifier: MIT
#pragma once
// The cube shop: a coin bag, two boosts and a blow that halves the food, each bought with cubes
// from a row of the cube shop menu. It keeps no saved data of its own.

#include <string>

#include "core/BigInteger.h"
#include "core/SceneManager.h"
#include "rewards/CubeShopItem.h"
#include "state/BuffTypes.h"

class CubeShopManager : public CurrentManager<CubeShopManager> {
  public:
    /// The items the shop sells.
    static constexpr int kItemCount = 4;
    /// Coins flying out of a coin bag.
    static constexpr int kCoinBagCoins = 60;
    /// Seconds of gold box income in a coin bag.
    static constexpr int kCoinBagSeconds = 9000;
    /// Seconds a boost adds to its buff.
    static constexpr float kBoostSeconds = 300.f;

    /// Keeps the scene and the visible size, where the coin bag bursts.
    void Init(SceneStage* scene) override;

    /// The same four for every kind of shop.
    int GetShopItemCount(shopitemtype) const { return kItemCount; }
    /// The item's price in cubes; 0 for a value that is no item.
    int GetCubeItemPrice(cubeshopitem item) const;
    /// The item's title in the current language.
    std::string GetCubeItemName(cubeshopitem item) const;
    /// The item's description with its amount filled in; empty for a value that is no item.
    std::string GetCubeItemDescription(cubeshopitem item) const;
    /// The coins in a bag now: 9000 s of gold box income, or 9000 without income.
    BigInteger GetCoinAmountByCubeNow() const;

    /// Grants the item, charges its price and closes the menu; with too few cubes, nothing.
    void RewardCubeItem(cubeshopitem item);

  private:
    void rewardCoinBag();
    /// Adds 300 s to whatever is left of the buff of that type.
    void rewardBoost(bufftype type);
    void rewardDoodoong();

    float visibleWidth_ = 0.f;
    float visibleHeight_ = 0.f;
};
