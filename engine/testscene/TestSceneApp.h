#pragma once
// The application that shows the engine's test scene (what `yarvel` runs until the game exists).

#include "engine/app/AppDelegate.h"

namespace eng {

class TestSceneApp : public AppDelegate {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace eng
