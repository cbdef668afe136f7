// SPDX-License-Identifier: MIT
#include "core/SceneManager.h"

void SceneManager::Init(GameScene* scene) {
    scene_ = scene;
    // Managers sit outside the scene tree; entering makes their actions and timers run.
    if (!isRunning()) onEnter();
}
