// SPDX-License-Identifier: MIT
#include "app/SceneLayout.h"

#include "engine/app/Director.h"
#include "engine/render/Screen.h"

namespace {
constexpr eng::Size kPlayArea{1000.f, 1156.f};
}  // namespace

eng::Size usePlayArea() {
    eng::Director::instance().setDesignResolution(kPlayArea, eng::ResolutionPolicy::FixedWidth);
    return eng::Director::instance().getVisibleSize();
}

// The shape is height over width, so a shape of 1.5 gives 1500 units.
float playAreaHeight() {
    return kPlayArea.width * eng::Screen::instance().playShape();
}

eng::Vec2 playAreaMiddle() {
    const eng::Rect shown = eng::Screen::instance().playRect();
    return {shown.midX(), shown.midY()};
}

eng::Scene* createSceneHolding(eng::Node* layer) {
    if (!layer) return nullptr;
    eng::Scene* scene = eng::Scene::create(eng::Director::instance().getVisibleSize());
    scene->addChild(layer);
    return scene;
}
