#pragma once
// Reports the game scene's steps to the probe a test installed (GameScene::setProbe).

#include <string_view>

bool sceneProbeInstalled();
/// Reports "first second" (or "first" alone); costs nothing without a probe.
void reportSceneStep(std::string_view first, std::string_view second = {});
