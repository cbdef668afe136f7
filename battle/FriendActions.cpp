// SPDX-License-Identifier: MIT
// What the hired friends do: the timers of the bow and rich guys, the mine guy's taps and the
// per-frame hits of the air and coward guys. A friend at level 0 does nothing at all.
#include "battle/CoinManager.h"
#include "battle/FoodManager.h"
#include "battle/Friend.h"
#include "engine/actions/Actions.h"
#include "world/DayManager.h"

namespace {
// The arrow leaves the bow this long (seconds) after the cast starts.
constexpr float kArrowDelay = 0.4f;
const eng::Vec2 kBowOffset{46.f, -28.f};
const eng::Vec2 kCoinOffset{-26.f, 0.f};
// Arrows aim a little left of the food's middle, above it on the ground and below it in the air
// (design units).
constexpr float kAimLeft = 40.f;
constexpr float kAimHeight = 50.f;
// Seconds between hits: the air friend's on a food in the air, the early-stage friend's.
constexpr float kAirHitInterval = 0.04f;
constexpr float kEarlyHitInterval = 0.2f;

Food* currentFood() {
    return FoodManager::getInstance()->GetCurrentFood();
}
}  // namespace

void Friend::updateAutoStuff(float) {
    if (level_ < 1) return;
    if (type_ == friendtype::bow_guy) {
        if (!currentFood()) return;
        playAnimation(friendanimation::friend_cast, false);
        runAction(eng::Sequence::create({eng::DelayTime::create(kArrowDelay),
                                         eng::CallFunc::create([this] { shootArrow(); })}));
    } else if (type_ == friendtype::rich_guy) {
        playAnimation(friendanimation::friend_cast, false);
        dropCoins();
    }
}

void Friend::shootArrow() {
    const BigInteger damage = getCurrentDamage();
    Food* food = currentFood();
    if (!food) return;
    const float aimY = food->IsInTheAir() ? -kAimHeight : kAimHeight;
    const eng::Vec2 target = food->getPosition() + eng::Vec2(-kAimLeft, aimY);
    FoodManager::getInstance()->ShowArrowEffect(getPosition() + kBowOffset, target);
    food->Damage(damage, _damagetype::friend_arrow, false);
}

void Friend::dropCoins() {
    CoinManager::getInstance()->Show(coin_source::coin_friend, getPosition() + kCoinOffset,
                                     getCurrentCoinGain());
}

void Friend::OnTap(eng::Vec2) {
    if (type_ != friendtype::mine_guy || level_ < 1) return;
    if (++tapCount_ < kTapsPerMinePayout) return;
    tapCount_ = 0;
    playAnimation(friendanimation::friend_cast, false);
    dropCoins();
}

BigInteger Friend::atLeastOneDamage() const {
    BigInteger damage = getCurrentDamage();
    if (damage <= 0) damage = 1;
    return damage;
}

void Friend::Update(float dt) {
    if (level_ < 1) return;
    actionTimer_ += dt;
    if (type_ == friendtype::air_guy) updateAirGuy();
    if (type_ == friendtype::coward_guy) updateCowardGuy();
}

void Friend::updateAirGuy() {
    Food* food = currentFood();
    if (!food) return;
    const bool up = food->IsInTheAir();
    const bool alive = !food->IsDead();
    if (up && alive && !isCasting_) playAnimation(friendanimation::friend_cast, true);
    if (!up && isCasting_) playAnimation(friendanimation::friend_idle, true);
    // The timer restarts at each hit, so at 60 frames a second it hits every third frame.
    if (up && alive && actionTimer_ >= kAirHitInterval) {
        actionTimer_ = 0.f;
        food->Damage(atLeastOneDamage(), _damagetype::friend_air, false);
    }
}

void Friend::updateCowardGuy() {
    if (DayManager::getInstance()->GetDayLevel() > kCowardLastStage ||
        actionTimer_ < kEarlyHitInterval)
        return;
    actionTimer_ = 0.f;
    const BigInteger damage = atLeastOneDamage();
    if (Food* food = currentFood()) food->Damage(damage, _damagetype::friend_early, false);
    playAnimation(friendanimation::friend_cast, false);
}
