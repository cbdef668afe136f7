// SPDX-License-Identifier: MIT
// The dog's frame animations and the moves that go with them.
#include <cstdio>

#include "battle/Dog.h"
#include "core/PixelSprite.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/render/Texture.h"
#include "world/DayManager.h"

namespace {

// How far one walk or run cycle moves the dog, in design units.
constexpr float kFieldWalkStep = 30.f;
constexpr float kMenuWalkStep = 10.f;
constexpr float kFieldRunStep = 60.f;
constexpr float kMenuRunStep = 25.f;
// A run is planned a little short of the step it takes (design units), so a long run may end
// past its room.
constexpr float kFieldRunPlanStep = 55.f;
constexpr float kRunEaseRate = 1.5f;  // the ease exponent
// Snow makes the bark a touch quicker: a factor on its frame delay.
constexpr float kSnowBarkPace = 0.98f;

bool isMove(doganimation animation) {
    return animation == doganimation::dog_walk || animation == doganimation::dog_run;
}

eng::Animation* buildAnimation(const DogFrames& frames) {
    auto* animation = eng::Animation::create(0.f);
    for (int i = frames.first; i <= frames.last; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "dog_%d.png", i);
        animation->addSpriteFrameWithFile(name);
    }
    for (const auto& frame : animation->getFrames()) usePixelFilter(frame->getTexture());
    return animation;
}

}  // namespace

DogFrames dogAnimationFrames(doganimation animation) {
    switch (animation) {
        case doganimation::dog_idle:
            return {0, 9, 0.13f};
        case doganimation::dog_walk:
            return {10, 13, 0.08f};
        case doganimation::dog_run:
            return {14, 18, 0.04f};
        case doganimation::dog_sit:
            return {19, 22, 0.05f};
        case doganimation::dog_hop:
            return {23, 31, 0.04f};
        case doganimation::dog_nap:
            return {32, 36, 0.09f};
        case doganimation::dog_scratch:
            return {37, 44, 0.04f};
        case doganimation::dog_bark:
            return {45, 49, 0.05f};
        case doganimation::dog_none:
            break;
    }
    return {};
}

eng::Animation* Dog::framesOf(doganimation animation, const DogFrames& frames, float delay) {
    // Made once per kind: a dog changes what it does every few seconds, all game long. An
    // animate takes its length when it is made, so the delay may change for the next one.
    const auto slot = static_cast<std::size_t>(animation);
    eng::Animation* shown = nullptr;
    if (slot < animations_.size()) {
        if (!animations_[slot]) animations_[slot] = buildAnimation(frames);
        shown = animations_[slot].get();
    } else {
        shown = buildAnimation(frames);
    }
    shown->setDelayPerUnit(delay);
    return shown;
}

float Dog::getMoveX(doganimation animation) const {
    const bool field = type_ == dogtype::field_dog;
    switch (animation) {
        case doganimation::dog_walk:
            return field ? kFieldWalkStep : kMenuWalkStep;
        case doganimation::dog_run:
            return field ? kFieldRunPlanStep : kMenuRunStep;
        default:
            return 0.f;
    }
}

// The cast drops the fraction: a field dog at x 100 heading left has room for 100 / 30 = 3 walk
// steps. Room for 165 gives 3 run steps of the planned 55, which then cover 180. A dog already
// past its end gets 0 or a negative count.
int Dog::getPossibleMoveTimes(doganimation animation, bool flipped) const {
    const float step = getMoveX(animation);
    if (step == 0.f) return -1;
    const float room = flipped ? getPositionX() : walkLimit_ - getPositionX();
    return static_cast<int>(room / step);
}

void Dog::playAnimation(doganimation animation, int times, bool loop, bool flipped) {
    if (isResting()) return;
    setScaleX(flipped ? -baseScale() : baseScale());
    stopAllActionsByTag(kActionTag);

    const DogFrames frames = dogAnimationFrames(animation);
    float delay = frames.delay;
    if (animation == doganimation::dog_bark && DayManager::getInstance()->IsSnowingNow())
        delay *= kSnowBarkPace;
    auto* once = eng::Animate::create(framesOf(animation, frames, delay));
    const unsigned repeats = times > 0 ? static_cast<unsigned>(times) : 0u;

    eng::Action* action = nullptr;
    if (loop) {
        action = eng::RepeatForever::create(once);
    } else {
        eng::Action* round = once;
        if (animation == doganimation::dog_bark && type_ == dogtype::field_dog)
            round = eng::Spawn::create({once, eng::CallFunc::create([this] { bite(); })});
        auto* backToIdle = eng::CallFunc::create(
            [this, flipped] { playAnimation(doganimation::dog_idle, 0, true, flipped); });
        action = eng::Sequence::create({eng::Repeat::create(round, repeats), backToIdle});
    }
    // The move goes first: its last step then lands before the animation's end stops it.
    moveAction(animation, times, flipped);
    action->setTag(kActionTag);
    runAction(action);
    currentAnimation_ = animation;
}

void Dog::moveAction(doganimation animation, int times, bool flipped) {
    // Unlike isResting, this check covers the menu dog as well: while disabled it plays its frames
    // on the spot.
    if (!enabled_ || !isMove(animation) || times < 1) return;
    const DogFrames frames = dogAnimationFrames(animation);
    const float seconds = static_cast<float>(frames.count()) * frames.delay;
    const bool field = type_ == dogtype::field_dog;
    float step = 0.f;
    if (animation == doganimation::dog_walk)
        step = field ? kFieldWalkStep : kMenuWalkStep;
    else
        step = field ? kFieldRunStep : kMenuRunStep;
    // One step lasts as long as one round of frames: a run has 5 frames of 0.04 s, so the field
    // dog covers 60 in 0.2 s.
    eng::IntervalAction* move =
        eng::MoveBy::create(seconds, eng::Vec2(flipped ? -step : step, 0.f));
    // The easing wraps a single step, not the whole run, so the dog surges with each stride. The
    // distance stays the same.
    if (animation == doganimation::dog_run) move = eng::EaseIn::create(move, kRunEaseRate);
    eng::Action* action = eng::Repeat::create(move, static_cast<unsigned>(times));
    action->setTag(kActionTag);
    runAction(action);
}
