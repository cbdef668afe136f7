#pragma once
// The dog that joins the hero from day 26 (on the field) and sits in a menu.

#include "engine/scene/Sprite.h"

enum class dogtype : int {
    menu_dog = 0,
    field_dog = 1,
};

class Dog : public eng::Sprite {
  public:
    /// A new dog from "dog_0.png", or nullptr when the image cannot be loaded; `walkLimit` is the
    /// right end of its range in x.
    static Dog* create(dogtype type, float walkLimit);

    void EnableThisDog();
    void DisableThisDog();
    bool isEnabled() const { return enabled_; }
    dogtype getType() const { return type_; }

  private:
    dogtype type_ = dogtype::field_dog;
    float walkLimit_ = 0.f;
    bool enabled_ = false;
};
