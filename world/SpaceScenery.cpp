// SPDX-License-Identifier: MIT
// The scenery of days 101 to 299: a dark sky, a moon that crosses it as the days pass, rotating
// layers of twinkling stars and the ground tinted by starlight.
#include <cmath>
#include <vector>

#include "core/MathUtil.h"
#include "core/PixelSprite.h"
#include "core/Random.h"
#include "core/SceneStage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/FramesSeen.h"
#include "engine/scene/Sprite.h"
#include "world/DayManager.h"
#include "world/SceneryParts.h"
#include "world/StarField.h"

namespace {

constexpr int kMoonZ = 20;
constexpr int kStarZ = 19;
constexpr float kMoonScale = 4.5f;
constexpr float kStarCentreY = 300.f;  // design units
// The first stars are all put far out, so the edges of the sky are never bare.
constexpr int kFarStarAttempts = 70;

/// A star's twinkle, drawn from the random numbers in the order the game has always drawn them.
Twinkle randomTwinkle() {
    Twinkle t;
    t.wait = vuxrandfloat(0.f, 5.f);
    t.peak = vuxrandfloat(5.f, 19.f);
    t.grow = vuxrandfloat(4.f, 8.f);
    t.rest = vuxrandfloat(1.f, 3.f);
    t.shrink = vuxrandfloat(4.f, 8.f);
    return t;
}

std::uint8_t randomChannel() {
    return static_cast<std::uint8_t>(vuxutil::Random::getInt(20, 255));
}

}  // namespace

float DayManager::MoonX(float visibleWidth, int day) {
    return (visibleWidth - 100.f) * static_cast<float>(200 - day) / 100.f + 100.f;
}

void DayManager::resetSpace() {
    removeClouds();
    if (!scene_) return;
    scene_->removeChildByTag(kFarBackgroundTag);
    scene_->removeChildByTag(kHillsTag);

    const float moonX = MoonX(visibleWidth_, dayNumber_);
    if (eng::Node* moon = scene_->getChildByTag(kMoonTag)) {
        moon->setPosition(moonX, visibleHeight_ - 260.f);
    } else {
        eng::Sprite* fresh = createPixelSprite("moon.png");
        fresh->setScale(kMoonScale);
        fresh->setAnchorPoint(eng::Vec2(1.f, 1.f));
        fresh->setPosition(moonX, visibleHeight_ - 250.f);
        scene_->addChild(fresh, kMoonZ, kMoonTag);
        float bob = vuxrandfloat(22.f, 25.f);
        if (vuxrandbool(50)) bob = -bob;
        bobWhenSeen(fresh, bob, 5.f, 7.f);
    }

    if (!scene_->getChildByTag(kUpperGroundTag))
        addGround();
    else
        tintGround(kSpaceGroundTint);
    if (!scene_->getChildByTag(kStarFieldTag)) addStars();
    // A snowfall's tint still on its way would paint the night grey for good: in space no
    // snow end tints it back.
    scene_->stopAllActionsByTag(kSnowTintTag);
    scene_->stopAllActionsByTag(kSnowEndTintTag);
    scene_->setColor(kSpaceSky);
}

void DayManager::leaveSpace() {
    if (!scene_ || (!scene_->getChildByTag(kMoonTag) && !scene_->getChildByTag(kStarFieldTag)))
        return;
    scene_->removeChildByTag(kMoonTag);
    scene_->removeChildByTag(kStarFieldTag);
    tintGround(eng::Color3B::white());
    scene_->setColor(kDaySky);
}

int DayManager::addStars() {
    using namespace eng;
    if (!scene_) return 0;
    StarField* field = StarField::create();
    std::vector<Node*> layers;
    for (int k = 0; k < kStarLayers; ++k) {
        Node* layer = Node::create();
        layer->setAnchorPoint(Vec2(0.5f, 0.5f));
        layer->setPosition(visibleWidth_ * 0.5f, kStarCentreY);
        const float turnSeconds = 100.f + 80.f * static_cast<float>(k);
        // Only a look: a run no one sees leaves the sky still.
        if (framesSeen())
            layer->runAction(RepeatForever::create(RotateBy::create(turnSeconds, 360.f)));
        field->addChild(layer);
        layers.push_back(layer);
    }
    const float diagonal =
        std::sqrt(visibleWidth_ * visibleWidth_ + visibleHeight_ * visibleHeight_);
    int made = 0;
    for (int i = 0; i < kStarAttempts; ++i) {
        const float dist = i < kFarStarAttempts ? vuxrandfloat(0.5f * diagonal, diagonal)
                                                : vuxrandfloat(0.f, diagonal);
        // Half the stars near the centre are left out, so it does not look crowded.
        if (dist < 0.1f * visibleWidth_ && vuxrandbool(50)) continue;
        Sprite* star = Sprite::create("onepixel.png");
        star->setBlendMode(BlendMode::Additive);
        star->setOpacity(static_cast<std::uint8_t>(vuxrandfloat(180.f, 255.f)));
        Color3B colour{randomChannel(), randomChannel(), randomChannel()};
        if (vuxrandbool(40)) colour = Color3B::white();
        star->setColor(colour);
        const float angle =
            static_cast<float>(vuxutil::Random::getInt(0, 360)) * vuxutil::Math::kDegreesToRadians;
        star->setPosition(std::cos(angle) * dist, std::sin(angle) * dist);
        star->setScale(vuxrandfloat(0.f, 19.f));
        const int layer = vuxutil::Random::getInt(0, kStarLayers - 1);
        layers[static_cast<std::size_t>(layer)]->addChild(star, kStarZ);
        field->addTwinkle(star, randomTwinkle());
        ++made;
    }
    scene_->addChild(field, 0, kStarFieldTag);
    eng::logDebug("day", "😜Background star count = ", made);
    return made;
}
