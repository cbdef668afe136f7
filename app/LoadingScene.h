// SPDX-License-Identifier: MIT
#pragma once
// The black logo screen that runs first and hands over to the game scene.

#include <string>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

class LoadingScene : public eng::ColorLayer {
  public:
    static constexpr int kLogoFrames = 36;
    static constexpr float kLogoFrameDelay = 0.042f;  // seconds a frame
    /// Seconds of the fade into the game scene.
    static constexpr float kHandOverFade = 0.4f;

    /// A new scene holding one loading layer, or nullptr.
    static eng::Scene* createScene();
    static LoadingScene* create();
    /// "logo4_00.png" .. "logo4_35.png".
    static std::string logoFrameName(int frame);

    LoadingScene();
    /// Clears every listener and replaces the running scene with the game scene through a fade.
    static void switchToGameScene();

  private:
    bool init();
};
