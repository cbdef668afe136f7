// SPDX-License-Identifier: MIT
#pragma once
// The application that shows the engine's test scene: every engine feature on one screen, for
// work on the engine without the game.

#include "engine/app/AppDelegate.h"

namespace eng {

class TestSceneApp : public AppDelegate {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace eng
