// SPDX-License-Identifier: MIT
#include "battle/Food.h"

#include <cstdio>

#include "battle/DamageLabel.h"
#include "battle/FoodManager.h"
#include "core/AdditiveFlash.h"
#include "core/PixelSprite.h"
#include "core/Random.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "state/DamageEventData.h"
#include "state/GameEvents.h"
#include "world/DayManager.h"

namespace {

constexpr float kFlashSeconds = 0.03f;
// The shake lasts 15 rounds of 4 steps at 0.009 s, or 0.54 s, before the food leaps.
constexpr int kShakeRepeats = 15;
constexpr float kShakeStepSeconds = 0.009f;

bool jumpsOnStage(int dayLevel) {
    return dayLevel == 4 || dayLevel == 6 || dayLevel == 8;
}

}  // namespace

// An ordinary food of day 150 gets "mob_50.png" and a boss of that day "food_50.png". Day 100
// still counts as the first hundred, and from day 201 only the number starts again at 1: the kinds
// stay swapped.
std::string Food::ImageName(bool isBoss, int index) {
    // Bosses of the first hundred days are mobs; after that the two kinds trade places.
    const int step = index > 200 ? 200 : (index > 100 ? 100 : 0);
    const bool mob = (step == 0) == isBoss;
    char name[32];
    std::snprintf(name, sizeof name, mob ? "mob_%d.png" : "food_%d.png", index - step);
    return name;
}

// Later lines override earlier ones: stage 1 gives 22 and stage 9 gives 30, but above index 100
// the stage no longer matters.
float Food::ScaleFor(bool isBoss, int index, int dayLevel) {
    float scale = static_cast<float>(dayLevel + 21);
    if (isBoss) scale = 17.f;
    if (index > 100) scale = isBoss ? 40.f : 17.f;
    return scale;
}

Food* Food::create(bool isBoss, int index, const BigInteger& hp, const BigInteger& reward) {
    const std::string image = ImageName(isBoss, index);
    auto* food = new Food();
    if (!setPixelTexture(*food, image)) {
        eng::logError("food", "no picture ", image);
        food->release();
        return nullptr;
    }
    food->autorelease();
    food->initFood(hp, reward);
    food->setScale(ScaleFor(isBoss, index, DayManager::getInstance()->GetDayLevel()));
    return food;
}

// This refills the hit points, so LoadLastHp has to come after it.
void Food::initFood(const BigInteger& hp, const BigInteger& reward) {
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    maxHp_ = hp;
    hp_ = maxHp_;
    reward_ = reward;
    jumpTimer_ = 0.f;
    jumpInterval_ = kFirstJumpInterval;
}

// The line lies 131 above the height where ordinary foods rest, so the small bounces of up to 125
// stay below it and only the leap or the drop on arrival crosses it.
bool Food::IsInTheAir() const {
    return getPositionY() > kAirLine - DayManager::getInstance()->GetHeightTuningValue();
}

void Food::Damage(const BigInteger& amount, _damagetype type, bool isAuto) {
    if (IsDead()) return;
    // Comparing first keeps the hit points from going negative. A hit of 250 on 100 leaves 0, yet
    // the label still shows 250.
    if (amount < hp_)
        hp_ -= amount;
    else
        hp_ = 0;
    flashAdditive(*this, kFlashSeconds);
    // Adding the full height reaches the top only because AddFood anchors the food at its bottom
    // edge.
    const eng::Vec2 top(getPositionX(), getPositionY() + getBoundingBox().size.height);
    showDamageLabel(getParent(), top, amount, type);
    FoodManager::getInstance()->ShowDamageEffect(getPosition(), type);
    DamageEventData data{type, isAuto};
    gameevent::dispatch(gameevent::kDamage, data);
}

void Food::Jump() {
    using namespace eng;
    const auto shakeStep = [](float dx) {
        return MoveBy::create(kShakeStepSeconds, Vec2(dx, 0.f));
    };
    // The four shifts add up to 0, so the food does not drift sideways however often the round
    // repeats.
    Action* shake = Repeat::create(
        Sequence::create({shakeStep(-20.f), shakeStep(20.f), shakeStep(20.f), shakeStep(-20.f)}),
        kShakeRepeats);
    const auto hop = [](float low, float high, float shortest, float longest) {
        const float height = vuxrandfloat(low, high);
        return JumpBy::create(vuxrandfloat(shortest, longest), Vec2(0.f, 0.f), height, 1);
    };
    Action* leap = hop(700.f, 740.f, 1.4f, 1.6f);
    Action* bounce = hop(110.f, 125.f, 0.4f, 0.5f);
    Action* settle = hop(20.f, 25.f, 0.24f, 0.28f);
    runAction(Sequence::create({shake, leap, bounce, settle}));
}

// A saved 0 is ignored so that a food never starts out dead.
void Food::LoadLastHp(const BigInteger& saved) {
    if (saved < maxHp_ && saved > 0) hp_ = saved;
}

void Food::Update(float dt) {
    if (IsDead()) {
        die();
        return;
    }
    if (!jumpsOnStage(DayManager::getInstance()->GetDayLevel())) return;
    jumpTimer_ += dt;
    if (jumpTimer_ >= jumpInterval_) {
        // The next wait is at least 9 s, well beyond the roughly 3 s that the shake and the three
        // hops take, so jumps do not overlap.
        jumpInterval_ = vuxrandfloat(9.f, 15.f);
        jumpTimer_ = 0.f;
        Jump();
    }
}
