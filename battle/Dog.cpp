// SPDX-License-Identifier: MIT
// The dog's life: creation, joining and leaving the field, its tick and its decisions, the bite.
#include "battle/Dog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/FoodManager.h"
#include "core/PixelSprite.h"
#include "core/Random.h"
#include "state/DataManager.h"
#include "state/PercentBonus.h"
#include "state/SoundManager.h"
#include "world/DayManager.h"

namespace {

// Places on the field, in design units.
constexpr float kFieldStartX = 100.f;
constexpr float kFieldFeetY = 334.f;
constexpr float kDayEntryX = -10.f;
constexpr int kDayEntrySteps = 3;
constexpr int kBossOnlyWalkedPastDay = 70;
constexpr int kBitesPerBarkMax = 3;

// dog_none is the state initDog sets, before a first animation has played; a new dog must count as
// free or it could never make its first decision.
bool idleOrNew(doganimation animation) {
    return animation == doganimation::dog_idle || animation == doganimation::dog_none;
}

/// The next wait in seconds: in snow the field dog acts again the moment it is idle.
float nextWait(dogtype type, bool enabled, bool snowing) {
    // Tested before the type, so snow cuts the wait for the menu dog as well.
    if (snowing) return 0.f;
    if (type == dogtype::field_dog) return vuxrandfloat(0.f, 5.f);
    return enabled ? vuxrandfloat(1.f, 8.f) : vuxrandfloat(1.f, 4.f);
}

}  // namespace

// The walk chance counts only when the bark draw fails, and a run takes what is left. For a field
// dog without snow, away from the middle and the edges, that makes 65% bark, 24.5% walk and 10.5%
// run. In snow it is 75% bark and 25% run. A disabled menu dog always barks.
DogChances dogDecisionChances(const DogSituation& at) {
    const bool field = at.type == dogtype::field_dog;
    DogChances c;
    if (field)
        c.bark = at.snowing ? 75.f : 65.f;
    else
        c.bark = at.enabled ? 20.f : 100.f;
    c.walk = at.snowing ? 0.f : 70.f;
    if (at.day == kBossOnlyWalkedPastDay && at.stage == DayManager::kStagesPerDay) {
        // This boss is left to the hero, wherever the dog stands.
        c.bark = 0.f;
        // Returning here keeps the position rules below from setting a bark chance again in the
        // middle of the field.
        c.walk = 100.f;
        return c;
    }
    if (field && !at.snowing) {
        const float l = at.walkLimit;
        // With a walk limit of 1000 the dog rarely barks between 420 and 580, and never below 100
        // or above 900, so it soon moves on from those places.
        if (at.x > 0.42f * l && at.x < 0.58f * l) c.bark = 3.f;
        if (at.x < 0.1f * l || at.x > 0.9f * l) c.bark = 0.f;
    }
    return c;
}

// Returns null if the picture can't be set, so callers have to check before using the dog.
Dog* Dog::create(dogtype type, float walkLimit) {
    auto* dog = eng::autoreleased<Dog>();
    if (!setPixelTexture(*dog, "dog_0.png")) return nullptr;
    dog->initDog(type, walkLimit);
    return dog;
}

void Dog::initDog(dogtype type, float walkLimit) {
    enabled_ = false;
    currentAnimation_ = doganimation::dog_none;
    type_ = type;
    walkLimit_ = walkLimit;
    aiTimer_ = 0.f;
    nextActionTime_ = kFirstActionWait;
    // Anchored at the bottom centre, so the position is where the feet stand and scaling leaves
    // them on the ground.
    setAnchorPoint({0.5f, 0.f});
    if (type == dogtype::field_dog) {
        // The field dog stays hidden until EnableThisDog; the menu dog can be seen while still
        // disabled.
        setVisible(false);
        setScale(kFieldScale);
        setPosition(kFieldStartX, kFieldFeetY - DayManager::getInstance()->GetHeightTuningValue());
        setLocalZOrder(kFieldZ);
    } else {
        setScale(kMenuScale);
        // The negative x scale mirrors the menu dog.
        setScaleX(-getScaleX());
    }
    scheduleUpdate();
}

float Dog::baseScale() const {
    return type_ == dogtype::field_dog ? kFieldScale : kMenuScale;
}

void Dog::EnableThisDog() {
    enabled_ = true;
    if (type_ == dogtype::field_dog) setVisible(true);
    playAnimation(doganimation::dog_idle, 1, true, type_ == dogtype::menu_dog);
}

void Dog::DisableThisDog() {
    enabled_ = false;
    if (type_ == dogtype::field_dog) setVisible(false);
}

// Puts the field dog just outside the left edge and walks it in; the menu dog ignores the change
// of day.
void Dog::OnDayChange() {
    if (type_ != dogtype::field_dog) return;
    setPositionX(kDayEntryX);
    playAnimation(doganimation::dog_walk, kDayEntrySteps, false, false);
}

void Dog::update(float dt) {
    if (isResting()) return;
    aiTimer_ += dt;
    // The timer restarts even if nextAIAction then finds the dog busy. In that case the old wait
    // stays in force and is counted again; in snow it is 0, so the dog is asked again at the next
    // update.
    if (aiTimer_ > nextActionTime_) {
        aiTimer_ = 0.f;
        nextAIAction();
    }
}

void Dog::nextAIAction() {
    if (isResting() || !idleOrNew(currentAnimation_)) return;
    const DayManager& days = *DayManager::getInstance();
    DogSituation at;
    at.type = type_;
    at.enabled = enabled_;
    at.snowing = days.IsSnowingNow();
    at.x = getPositionX();
    at.walkLimit = walkLimit_;
    at.day = days.GetDayNumber();
    at.stage = days.GetDayLevel();

    nextActionTime_ = nextWait(type_, enabled_, at.snowing);
    const DogChances chances = dogDecisionChances(at);
    doganimation animation = doganimation::dog_run;
    if (vuxutil::Random::getBool(chances.bark))
        animation = doganimation::dog_bark;
    else if (vuxutil::Random::getBool(chances.walk))
        animation = doganimation::dog_walk;
    // It always heads for the farther side.
    const bool flipped = at.x > 0.5f * walkLimit_;
    int times = 1;
    switch (animation) {
        case doganimation::dog_walk:
            // The upper bound depends on the animation and the direction, so both must be settled
            // before this draw.
            times = vuxutil::Random::getInt(1, getPossibleMoveTimes(animation, flipped));
            break;
        case doganimation::dog_run:
            times = vuxutil::Random::getInt(2, getPossibleMoveTimes(animation, flipped));
            break;
        default:
            times = vuxutil::Random::getInt(1, kBitesPerBarkMax);
            break;
    }
    playAnimation(animation, times, false, flipped);
}

// Hits the current food for the hero's basic damage raised by a large random percent. It does not
// go through the hero's own hit, so there is no critical draw and the fifth-hit counter does not
// move.
void Dog::bite() {
    if (Food* food = FoodManager::getInstance()->GetCurrentFood()) {
        const DataManager& data = *DataManager::getInstance();
        const bool snowing = DayManager::getInstance()->IsSnowingNow();
        const int roll =
            snowing ? vuxutil::Random::getInt(900, 1400) : vuxutil::Random::getInt(500, 900);
        // The hero's damage buff is added to the roll: 50 and a roll of 700 make a bonus of 750
        // percent.
        const std::int64_t buff = data.GetTotalBuffEffectValue(buffeffect::damage_percent);
        // Held to 32 bits: a damaged save full of damage buffs cannot overflow the sum.
        const int percent =
            static_cast<int>(std::min<std::int64_t>(buff + roll, std::numeric_limits<int>::max()));
        const BigInteger damage =
            withPercentBonus(data.GetCurrentDaddyValue(daddy_button_type::basic_damage), percent);
        food->Damage(damage, _damagetype::dog, true);
    }
    // The bark sounds even when there is no food to bite.
    SoundManager::getInstance()->PlayArf();
}
