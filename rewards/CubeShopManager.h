#pragma once
// The cube shop: a coin bag, two boosts and a blow that halves the food.

#include <string>

#include "core/BigInteger.h"
#include "core/SceneManager.h"

class CubeShopManager : public SceneManager {
  public:
    static CubeShopManager* getInstance() { return sceneManagerInstance<CubeShopManager>(); }

    /// The item's price in cubes.
    BigInteger GetCubeItemPrice(int item) const;
    std::string GetCubeItemName(int item) const;
    std::string GetCubeItemDescription(int item) const;
    /// Gives the item; the menu has checked the cubes.
    void RewardCubeItem(int item);
};
