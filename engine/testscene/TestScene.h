// SPDX-License-Identifier: MIT
#pragma once
// The engine's own test scene, a fixture for looking at the engine and for its golden image: pixel
// sprites tinted, flipped, rotated and additive, labels in Latin, Korean and Japanese (one wrapped
// with a shadow, one a counter that changes every frame), a scroll view with a gradient
// background, and actions running on them. Laid out in 1000-unit-wide design space.

#include "engine/scene/Scene.h"

namespace eng {

class Label;

class TestScene : public Scene {
  public:
    /// Builds the scene for the current visible size.
    static TestScene* create();
    explicit TestScene(Size visible);

  private:
    void addSprites(float top);
    void addLabels(float top);
    void addScrollList();

    Label* counter_ = nullptr;
    long frames_ = 0;
};

}  // namespace eng
