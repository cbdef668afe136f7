// SPDX-License-Identifier: MIT
#include "core/SceneManager.h"

void SceneManager::Init(SceneStage* scene) {
    scene_ = scene;
    // Managers sit outside the scene tree; entering makes their actions and timers run.
    if (!isRunning()) onEnter();
}

void SceneManager::End() {
    scene_ = nullptr;
    if (isRunning()) onExit();
    // Its actions, timers and listeners go with it, and so does its place in the scene tree.
    removeFromParent();
    cleanup();
}
