// SPDX-License-Identifier: MIT
#pragma once
// Base of the manager singletons the game scene drives. They are engine nodes, so they can
// dispatch events and run actions, live for the whole process, and are never destroyed.

#include "engine/scene/Node.h"

class GameScene;

class SceneManager : public eng::Node {
  public:
    /// Keeps the scene; called once, in the scene's fixed order.
    virtual void Init(GameScene* scene);
    /// Once a frame, from the scene's tick; dt in seconds.
    virtual void Update(float dt) {}
    /// After a rebirth or a cloud load rewrote the saved data.
    virtual void OnDataReload() {}

    GameScene* getScene() const { return scene_; }

  protected:
    GameScene* scene_ = nullptr;
};

/// The one instance of a manager, made on first use and kept for the life of the process.
template <class T>
T* sceneManagerInstance() {
    static T* const instance = new T();
    return instance;
}
