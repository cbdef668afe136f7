#pragma once
// Presents that fly in from time to time and open when held; also the icon of each buff type.

#include <string>

#include "core/SceneManager.h"
#include "engine/events/Touch.h"

class PresentManager : public SceneManager {
  public:
    static PresentManager* getInstance() { return sceneManagerInstance<PresentManager>(); }

    /// The icon image of a buff type; "buff_1.png" for one that is not a buff type.
    static std::string GetBuffIconFileName(int type);

    void OnTapBegin(const eng::Touch& touch) {}
    void OnTapMove(const eng::Touch& touch) {}
    void OnTapEnd(const eng::Touch& touch) {}
};
