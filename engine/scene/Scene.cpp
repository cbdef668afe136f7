// SPDX-License-Identifier: MIT
#include "engine/scene/Scene.h"

namespace eng {

Scene* Scene::create(Size size) {
    return autoreleased<Scene>(size);
}

Scene::Scene(Size size) {
    setContentSize(size);
}

}  // namespace eng
