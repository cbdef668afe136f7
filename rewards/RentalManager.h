#pragma once
// The rental shop: a shuffled offer of items that grant two-effect buffs for a time.

#include "app/SceneManager.h"

class RentalManager : public SceneManager {
  public:
    static RentalManager* getInstance() { return sceneManagerInstance<RentalManager>(); }
};
