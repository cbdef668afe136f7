#pragma once
// Short flavour texts on their triggers, and the menu arrows.
#include "world/Drip.h"

#include "core/SceneManager.h"

class DripManager : public SceneManager {
  public:
    static DripManager* getInstance() { return sceneManagerInstance<DripManager>(); }

    /// Shows a flavour text of the occasion, if one fits the day.
    void display(Drip occasion) {}
};
