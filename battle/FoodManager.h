#pragma once
// The food monsters on the field: their arrival stage after stage, death, rewards and blood.
#include <vector>

#include "app/SceneManager.h"

class FoodManager : public SceneManager {
  public:
    static FoodManager* getInstance() { return sceneManagerInstance<FoodManager>(); }

    /// True when no food is on the field.
    bool NoFoodLeft() const { return foods_.empty(); }

  private:
    std::vector<eng::Ref<eng::Node>> foods_;
};
