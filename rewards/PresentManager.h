#pragma once
// Presents that fly in from time to time and open when held.
#include "engine/events/Touch.h"

#include "app/SceneManager.h"

class PresentManager : public SceneManager {
  public:
    static PresentManager* getInstance() { return sceneManagerInstance<PresentManager>(); }

    void OnTapBegin(const eng::Touch& touch) {}
    void OnTapMove(const eng::Touch& touch) {}
    void OnTapEnd(const eng::Touch& touch) {}
};
