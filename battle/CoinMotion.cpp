// SPDX-License-Identifier: MIT
// How a coin bursts out, by where its award came from.
#include <cmath>

#include "battle/Coin.h"
#include "core/MathUtil.h"
#include "core/Random.h"
#include "engine/actions/Actions.h"
#include "engine/render/FramesSeen.h"

namespace {
// Every burst drifts slowly upward while it waits.
constexpr eng::Vec2 kDrift{0.f, 250.f};
constexpr float kDriftSeconds = 5.f;

eng::Action* drift() {
    return eng::EaseInOut::create(eng::MoveBy::create(kDriftSeconds, kDrift), 2.f);
}
}  // namespace

void Coin::runPulse() {
    // The pulse only shows; a coin is caught by where it is, whatever its size.
    if (!eng::framesSeen()) return;
    auto* grow = eng::ScaleBy::create(0.35f, 1.2f);
    runAction(eng::RepeatForever::create(eng::Sequence::create({grow, grow->reverse()})));
}

void Coin::startMoveByFood(float maxDelay) {
    setOpacity(0);
    const float delay = vuxrandfloat(0.f, maxDelay);
    const std::uint8_t shown = menuCoversTheField() ? 0 : 255;
    const float seconds = vuxrandfloat(0.8f, 1.4f);
    const float x = vuxrandfloat(0.25f * visibleWidth_, 0.8f * visibleWidth_);
    const float y = 0.5f * visibleHeight_ + vuxrandfloat(-250.f, 90.f);
    auto* scatter = eng::EaseInOut::create(eng::MoveTo::create(seconds, {x, y}), 2.5f);
    // Where the coin goes counts (a tap picks it up there); how it fades in only shows.
    const bool seen = eng::framesSeen();
    eng::Action* appear = seen ? static_cast<eng::Action*>(eng::FadeTo::create(0.1f, shown))
                               : eng::DelayTime::create(0.1f);
    eng::Action* move = seen ? eng::Spawn::create({scatter, drift(), eng::FadeIn::create(1.2f)})
                             : eng::Spawn::create({scatter, drift()});
    runAction(eng::Sequence::create({eng::DelayTime::create(delay), appear, move}));
    runPulse();
}

void Coin::startMoveByGoldbox(float maxDelay) {
    // An amount of 999 bursts at once, while from 1000 each coin waits a random time. Show passes
    // at most 2.5 seconds, less than the shortest collect delay of 3.15, so the burst begins
    // before the coin leaves.
    startMoveByFood(getAmount() < kSlowGoldboxAmount ? 0.f : maxDelay);
}

void Coin::startMoveByFriend() {
    // Slightly longer than the 0.72 second move below, so both rises finish before the coin flies
    // off.
    collectDelay_ = 0.732f;
    setOpacity(255);
    runAction(eng::EaseOut::create(eng::MoveBy::create(0.6f, {0.f, 150.f}), 3.f));
    runAction(eng::MoveBy::create(0.72f, {0.f, vuxrandfloat(50.f, 100.f)}));
}

void Coin::startMoveByTap() {
    collectDelay_ = vuxrandfloat(0.5f, 0.7f);
    const float height = vuxrandfloat(100.f, 150.f);
    // The jump has no offset and lasts as long as the collect delay, so the coin is back at its
    // start when it leaves.
    runAction(
        eng::EaseInOut::create(eng::JumpBy::create(collectDelay_, {0.f, 0.f}, height, 1), 2.f));
}

void Coin::startMoveByPresent() {
    collectDelay_ = vuxrandfloat(0.6f, 3.5f);
    // Centred on 270 degrees, straight down, with 30 degrees to either side.
    const float degrees = vuxrandfloat(240.f, 300.f);
    const float distance = vuxrandfloat(90.f, 360.f);
    burst(degrees, distance, vuxrandfloat(0.1f, 0.3f), 10.f);
}

void Coin::startMoveByOffline() {
    collectDelay_ = vuxrandfloat(0.6f, 2.5f);
    const float degrees = vuxrandfloat(0.f, 360.f);
    const float distance = vuxrandfloat(50.f, 180.f);
    burst(degrees, distance, vuxrandfloat(0.1f, 0.2f), 15.f);
}

void Coin::startMoveByCubeShop() {
    collectDelay_ = vuxrandfloat(0.2f, 3.f);
    const float degrees = vuxrandfloat(0.f, 360.f);
    const float distance = vuxrandfloat(20.f, 250.f);
    burst(degrees, distance, vuxrandfloat(0.02f, 0.15f), 15.f);
}

// The two outward moves run together and add up. At 270 degrees, distance 100 and 0.2 seconds, the
// first goes 100 down in 0.2 seconds and the second 90 more in 0.28, so the coin travels 190
// before the drift is counted.
void Coin::burst(float degrees, float distance, float seconds, float easeRate) {
    const float angle = degrees * vuxutil::Math::kDegreesToRadians;
    const eng::Vec2 v(std::cos(angle) * distance, std::sin(angle) * distance);
    runAction(eng::EaseOut::create(eng::MoveBy::create(seconds, v), easeRate));
    runAction(drift());
    runPulse();
    runAction(eng::EaseOut::create(eng::MoveBy::create(1.4f * seconds, v * 0.9f), 2.f));
}
