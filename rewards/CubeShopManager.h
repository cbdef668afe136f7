#pragma once
// The cube shop: a coin bag, two boosts and a blow that halves the food.

#include "core/SceneManager.h"

class CubeShopManager : public SceneManager {
  public:
    static CubeShopManager* getInstance() { return sceneManagerInstance<CubeShopManager>(); }
};
