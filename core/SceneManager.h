// SPDX-License-Identifier: MIT
#pragma once
// Base of the managers the game scene drives. They are engine nodes, so they can dispatch events
// and run actions. Each lives as long as the game that made it: `getInstance()` returns the
// current one, set when it is made and cleared when it ends, and it forgets its scene when the
// scene goes.

#include "core/CurrentInstance.h"
#include "engine/scene/Node.h"

class SceneStage;

class SceneManager : public eng::Node {
  public:
    /// Keeps the scene; called once, in the scene's fixed order. nullptr runs it without one.
    virtual void Init(SceneStage* scene);
    /// Once a frame, from the scene's tick; dt in seconds.
    virtual void Update(float dt) {}
    /// After a rebirth or a cloud load rewrote the saved data.
    virtual void OnDataReload() {}

    SceneStage* getScene() const { return scene_; }
    /// `scene` is going: nothing of it is kept (a manager already on a newer scene keeps that).
    void LeaveScene(const SceneStage* scene) {
        if (scene_ == scene) scene_ = nullptr;
    }
    /// Its game ends: it stops being current, its actions and timers stop and it leaves the
    /// scene tree, so that nothing reaches it once its owner lets it go.
    virtual void End();

  protected:
    SceneStage* scene_ = nullptr;
};

/// A manager of kind T: the current one is `T::getInstance()`.
template <class T>
class CurrentManager : public SceneManager, public CurrentInstance<T> {
  public:
    /// The manager of the game in play; nullptr when no game lives.
    static T* getInstance() { return CurrentInstance<T>::current(); }

    void End() override {
        CurrentInstance<T>::leave();
        SceneManager::End();
    }
};
