// SPDX-License-Identifier: MIT
// The balloons of days 17, 31 and 70: they drift in slowly from the right and, once the slowest
// has come in, pop together, each paying two minutes of the gold boxes' income as a coin.
#include <algorithm>
#include <cstdio>

#include "core/Random.h"
#include "core/SceneStage.h"
#include "engine/actions/Actions.h"
#include "state/GameParts.h"
#include "world/DayManager.h"

namespace {

// The group pops once every balloon has come this far in from the right (a share of the width).
constexpr float kPopLine = 0.9f;
constexpr float kPopScale = 2.22f;
constexpr float kPopSeconds = 0.65f;

}  // namespace

void DayManager::showBalloon() {
    if (!scene_) return;
    using namespace eng;
    const bool early = vuxrandbool(15);
    const bool small = vuxrandbool(50);
    const float y = visibleHeight_ * vuxrandfloat(0.35f, 0.92f);
    char image[24];
    std::snprintf(image, sizeof image, "balloon%d.png", vuxutil::Random::getInt(1, 5));
    Sprite* balloon = Sprite::create(image);
    // It starts off the screen to the right; an early one closer in.
    float x = visibleWidth_ + vuxrandfloat(50.f, 260.f);
    if (early)
        x = visibleWidth_ + vuxrandfloat(30.f, 80.f);
    else
        x += vuxrandfloat(50.f, 100.f);
    balloon->setPosition(x, y);
    balloon->setScale(small ? vuxrandfloat(0.3f, 0.4f) : vuxrandfloat(0.4f, 0.5f));
    scene_->addChild(balloon, kBalloonZ);

    const float wait = early ? 0.f : vuxrandfloat(1.f, 8.f);
    const float driftSeconds = vuxrandfloat(60.f, 180.f);
    const Vec2 rest(visibleWidth_ * vuxrandfloat(0.1f, 0.88f), y);
    balloon->runAction(Sequence::create(
        {DelayTime::create(wait),
         EaseInOut::create(MoveTo::create(driftSeconds, rest), vuxrandfloat(1.f, 2.f))}));
    IntervalAction* rise = EaseInOut::create(
        MoveBy::create(vuxrandfloat(9.f, 12.f), Vec2(0.f, vuxrandfloat(10.f, 20.f))), 2.0f);
    balloon->runAction(RepeatForever::create(Sequence::create({rise, rise->reverse()})));
    balloons_.emplace_back(balloon);
}

void DayManager::updateBalloons() {
    if (balloons_.empty()) return;
    const float line = kPopLine * visibleWidth_;
    const bool allIn = std::all_of(balloons_.begin(), balloons_.end(),
                                   [line](const auto& b) { return b->getPositionX() <= line; });
    if (!allIn) return;
    using namespace eng;
    for (const Ref<Sprite>& balloon : balloons_) {
        Sprite* b = balloon.get();
        b->stopAllActions();
        b->runAction(Sequence::create(
            {DelayTime::create(vuxrandfloat(0.f, 0.5f)),
             Spawn::create({FadeOut::create(kPopSeconds),
                            EaseOut::create(ScaleBy::create(kPopSeconds, kPopScale), 5.0f),
                            CallFunc::create([this, b] { payBalloon(*b); })}),
             RemoveSelf::create()}));
    }
    balloons_.clear();
}

void DayManager::payBalloon(const eng::Node& balloon) const {
    const GoldBoxProgress* boxes = GoldBoxProgress::current();
    if (!scene_ || !boxes) return;
    scene_->ShowFieldCoin(balloon.getPosition(),
                          boxes->GetCoinGainPerSecond() * kBalloonIncomeSeconds);
}

void DayManager::removeBalloons() {
    for (const eng::Ref<eng::Sprite>& balloon : balloons_) balloon->removeFromParent();
    balloons_.clear();
}
