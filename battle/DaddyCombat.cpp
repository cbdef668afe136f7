// SPDX-License-Identifier: MIT
// The hero's fighting: taps, swipes, one hit's damage and his walk, run and dash each frame.
// Movement is counted per frame, not scaled by the frame time.
#include <cmath>

#include "battle/Daddy.h"
#include "battle/DaddyAnimation.h"
#include "battle/DaddyHit.h"
#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "core/Random.h"
#include "engine/base/Log.h"
#include "state/DataManager.h"
#include "state/SoundManager.h"
#include "world/DayManager.h"

namespace {

constexpr float kGroundY = 465.f;  // design units
// A food this close in x (design units) can be struck.
constexpr float kReach = 150.f;
// Where a dash toward a far food stops (design units): just inside reach.
constexpr float kDashStop = 149.f;
// Counted a frame, not scaled by the frame time: design units a frame.
constexpr float kWalkStep = 8.f;
constexpr float kDashStep = 80.f;
// Two taps closer together than this (seconds) strike once.
constexpr float kTapGap = 0.01f;
// No automatic attacks: an interval (seconds) no one waits out.
constexpr float kNoAutoAttack = 10000.f;
constexpr int kHitsPerFifthBonus = 5;

FoodManager& foods() {
    return *FoodManager::getInstance();
}

int buffTotal(buffeffect effect) {
    return DataManager::getInstance()->GetTotalBuffEffectValue(effect);
}

// Turns attacks per second into seconds between attacks: 4 gives 0.25 s. The test for less than 1
// also keeps a zero total out of the division.
float autoAttackInterval() {
    const int perSecond = buffTotal(buffeffect::auto_attack);
    if (perSecond < 1) return kNoAutoAttack;
    return static_cast<float>(1.0 / perSecond);
}

}  // namespace

float Daddy::groundY() {
    return kGroundY - DayManager::getInstance()->GetHeightTuningValue();
}

// An exact comparison of floats, so it holds only if his y was set to the very value groundY
// returns now; a changed height tuning value makes it false until he is placed again.
bool Daddy::isOnGround() const {
    return getPositionY() == groundY();
}

// Casts the number drawn straight to the enum, so the attacks must keep the values 3 to 6.
void Daddy::playRandomAttack() {
    playAnimation(static_cast<eANIMATION>(vuxutil::Random::getInt(3, 6)), false);
}

// A tap anywhere strikes the nearest food if it is in reach. Tapping the food itself only improves
// the critical chance.
void Daddy::OnTouchBegan(eng::Vec2 location) {
    if (!isOnGround()) return;
    Food* food = foods().GetNearestFood(getPosition());
    if (!food) return;
    if (std::fabs(food->getPositionX() - getPositionX()) <= kReach) {
        playRandomAttack();
        Attack(food, false, false, food->getBoundingBox().containsPoint(location));
    }
    // Done for a food out of reach too, so he turns toward it even when the tap strikes nothing.
    setFlippedX(food->getPositionX() <= getPositionX());
}

void Daddy::OnSwipe(eSWIPE direction) {
    if (direction != eSWIPE::swipe_right && direction != eSWIPE::swipe_left) return;
    // With no food left a right swipe starts the plain dash, which leaveStage turns into long
    // steps once the next day is ready.
    if (direction == eSWIPE::swipe_right && foods().NoFoodLeft()) {
        eng::logInfo("daddy", "😜DASH!!");
        playAnimation(eANIMATION::dash, true);
        return;
    }
    if (currentAnimation_ == eANIMATION::jump || currentAnimation_ == kNoFramesAnimation) return;
    Food* food = foods().GetNearestFood(getPosition());
    if (!food) return;
    // The swipe must point toward the food. There is no reach test here, so a dash hits the
    // nearest food at whatever distance it stands.
    if (direction == eSWIPE::swipe_right && getPositionX() < food->getPositionX()) {
        playAnimation(eANIMATION::dash_right, false);
        Attack(food, false, true, false);
    } else if (direction == eSWIPE::swipe_left && getPositionX() > food->getPositionX()) {
        playAnimation(eANIMATION::dash_left, false);
        Attack(food, false, true, false);
    }
}

void Daddy::Attack(Food* food, bool isAuto, bool isDash, bool onTarget) {
    if (!food) return;
    // Automatic hits skip this gap, yet they reset the same timer below, so a tap right after one
    // is dropped.
    if (!isAuto && timeSinceAttack_ < kTapGap) return;

    HeroHit hit = computeHeroHit(readHeroHitInputs(), food->IsInTheAir(), isDash, onTarget);
    // Taps, dashes and automatic hits share this counter. It starts over on the fifth hit even
    // without the buff, so a buff gained later joins the running count.
    if (++attackCount_ >= kHitsPerFifthBonus) {
        attackCount_ = 0;
        const int fifth = buffTotal(buffeffect::fifth_hit);
        // Needed because fifthHitBonus gives at least 1, which would add damage even at 0 percent.
        if (fifth > 0) {
            const Food* current = foods().GetCurrentFood();
            hit.damage += fifthHitBonus((current ? current : food)->GetMaxHp(), fifth);
        }
    }
    food->Damage(hit.damage, hit.type, isAuto);
    if (hit.type == _damagetype::dash)
        SoundManager::getInstance()->PlayDash();
    else
        SoundManager::getInstance()->PlayAttack(hit.critical);
    timeSinceAttack_ = 0.f;
}

// Two separate timers: a tap resets only the first, so tapping does not delay the automatic
// attacks.
void Daddy::countCombatTime(float dt) {
    timeSinceAttack_ += dt;
    autoAttackTimer_ += dt;
}

void Daddy::attackAutomatically() {
    if (autoAttackTimer_ < autoAttackInterval()) return;
    // Reset before the search for a food, so a try with nothing in reach still costs a whole
    // interval.
    autoAttackTimer_ = 0.f;
    Food* food = foods().GetNearestFood(getPosition());
    if (!food || std::fabs(food->getPositionX() - getPositionX()) > kReach) return;
    playRandomAttack();
    Attack(food, true, false, false);
}

// Returns true when it has used up the frame's movement, and updateCombat then stops. A side dash
// holds him back until it is over.
bool Daddy::leaveStage() {
    if (!foods().NoFoodLeft() || !DayManager::getInstance()->ReadyForNextDay() ||
        isSideDash(currentAnimation_))
        return false;
    if (currentAnimation_ == eANIMATION::dash) {
        setPositionX(getPositionX() + kDashStep);
        return true;
    }
    setFlippedX(false);
    // He moves on while an attack animation is still showing; the run starts only once that has
    // ended.
    setPositionX(getPositionX() + kWalkStep);
    if (currentAnimation_ != eANIMATION::run && !currentAnimationIsAttack())
        playAnimation(eANIMATION::run, true);
    return true;
}

void Daddy::approach(const Food& food) {
    const float x = getPositionX();
    const float foodX = food.getPositionX();
    // Turned and set running only from idle; in other animations he just slides one step closer.
    if (currentAnimation_ == eANIMATION::idle) {
        playAnimation(eANIMATION::run, true);
        setFlippedX(foodX < x);
    }
    if (foodX > x)
        setPositionX(x + kWalkStep);
    else if (foodX < x)
        setPositionX(x - kWalkStep);
}

// Attacks first, then spends the frame on leaving, dashing or walking, in that order, and goes
// idle once there is nothing to cover.
void Daddy::updateCombat() {
    attackAutomatically();
    if (leaveStage()) return;
    Food* food = foods().GetNearestFood(getPosition());
    if (!food) return;

    const float foodX = food->getPositionX();
    const bool far = std::fabs(foodX - getPositionX()) > kReach;
    if (currentAnimation_ == eANIMATION::dash && far) {
        const bool fromLeft = getPositionX() < foodX;
        float x = getPositionX() + (fromLeft ? kDashStep : -kDashStep);
        // Stops the dash just inside reach. From x 100 toward a food at 400 he goes to 180; the
        // next step, 260, would be 140 away, so he is put at 251. A step starts more than 150
        // away, so 80 can't carry him past the food.
        if (std::fabs(foodX - x) < kReach) x = fromLeft ? foodX - kDashStop : foodX + kDashStop;
        setPositionX(x);
        return;
    }
    if (currentAnimation_ != eANIMATION::dash && far && !currentAnimationIsAttack() &&
        currentAnimation_ != eANIMATION::jump && currentAnimation_ != kNoFramesAnimation) {
        approach(*food);
        return;
    }
    if (currentAnimation_ == eANIMATION::dash || currentAnimation_ == eANIMATION::run)
        playAnimation(eANIMATION::idle, true);
}
