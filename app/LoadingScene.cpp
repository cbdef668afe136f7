// SPDX-License-Identifier: MIT
#include "app/LoadingScene.h"

#include <cstdio>
#include <vector>

#include "app/GameScene.h"
#include "app/SceneLayout.h"
#include "core/PixelSprite.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/LookActions.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace {
constexpr float kLogoScale = 36.f;
}  // namespace

eng::Scene* LoadingScene::createScene() {
    return createSceneHolding(create());
}

LoadingScene* LoadingScene::create() {
    return eng::createInitialised(&LoadingScene::init);
}

// The number is padded to two digits: frame 7 gives "logo4_07.png".
std::string LoadingScene::logoFrameName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "logo4_%02d.png", frame);
    return name;
}

LoadingScene::LoadingScene() : eng::ColorLayer(eng::Color4B(0, 0, 0, 255)) {}

bool LoadingScene::init() {
    usePlayArea();

    std::vector<eng::Ref<eng::SpriteFrame>> frames;
    for (int i = 0; i < kLogoFrames; ++i) {
        eng::SpriteFrame* frame = eng::SpriteFrame::create(logoFrameName(i));
        if (!frame) continue;
        usePixelFilter(frame->getTexture());
        frames.emplace_back(frame);
    }

    eng::Sprite* logo = createPixelSprite(logoFrameName(0));
    logo->setAnchorPoint({0.5f, 0.1f});
    logo->setScale(kLogoScale);
    const eng::Vec2 middle = playAreaMiddle();
    logo->setPosition(middle.x + 5.f, middle.y);
    addChild(logo);

    logo->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.3f),
        eng::Animate::create(eng::Animation::create(std::move(frames), kLogoFrameDelay)),
        eng::DelayTime::create(1.5f),
        eng::FadeOut::create(0.3f),
        eng::RemoveSelf::create(true),
        eng::CallFunc::create([] { switchToGameScene(); }),
    }));
    return true;
}

void LoadingScene::switchToGameScene() {
    // Listeners are cleared before the game scene is created; clearing them afterwards would also
    // remove those added while it is built.
    eng::EventDispatcher::instance().removeAllListeners();
    usePlayArea();
    eng::Scene* game = GameScene::createScene();
    if (!game) {
        eng::logError("loading", "the game scene could not be created; ending");
        eng::Director::instance().end();
        return;
    }
    eng::Director::instance().replaceScene(game, kHandOverFade);
}
