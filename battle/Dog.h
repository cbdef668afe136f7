// SPDX-License-Identifier: MIT
#pragma once
// The dog that joins the hero from day 26. The field dog wanders along the ground and now and then
// barks at the food, biting hard; the menu dog, a smaller copy on the menus' day strip, wanders
// there and never fights. Each decides on its own what to do next: idle, walk, run or bark.

#include <array>

#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"

enum class dogtype : int {
    menu_dog = 0,
    field_dog = 1,
};

/// Each animation shows the frames "dog_%d.png" of its range (see dogAnimationFrames).
enum class doganimation : int {
    dog_idle = 0,
    dog_walk = 1,
    dog_run = 2,
    // Frame ranges drawn for the dog that no behaviour plays.
    dog_sit = 3,
    dog_hop = 4,
    dog_nap = 5,
    dog_scratch = 6,
    dog_bark = 7,
    /// The value after creation: no animation has played yet.
    dog_none = 9,
};

/// The frames and the pace of an animation; `dog_none` has no frames.
struct DogFrames {
    int first = 0;
    int last = -1;
    /// Seconds per frame.
    float delay = 0.f;
    int count() const { return last - first + 1; }
};
DogFrames dogAnimationFrames(doganimation animation);

/// What one decision may choose, in percent.
struct DogChances {
    float bark = 0.f;
    float walk = 0.f;
};

/// Where a decision is taken: the dog's place in its range and the world around it.
struct DogSituation {
    dogtype type = dogtype::field_dog;
    bool enabled = true;
    bool snowing = false;
    /// The dog's x and the right end of its range (the left end is 0).
    float x = 0.f;
    float walkLimit = 0.f;
    int day = 1;
    int stage = 1;
};

/// The bark and walk chances of a decision: the field dog keeps away from the edges and barks
/// rarely near the food in the middle; snow makes it bark more and never walk; the boss of day 70
/// is only walked past.
DogChances dogDecisionChances(const DogSituation& at);

class Dog : public eng::Sprite {
  public:
    /// Every animation and move of the dog carries this tag, so a new one replaces the old.
    static constexpr int kActionTag = 14;
    static constexpr float kFieldScale = 16.f;
    static constexpr float kMenuScale = 7.f;
    static constexpr float kFirstActionWait = 5.f;  // seconds
    static constexpr int kFieldZ = 98;

    /// A new dog from "dog_0.png", or nullptr when the image cannot be loaded; `walkLimit` is the
    /// right end of its range in x (the left end is 0).
    static Dog* create(dogtype type, float walkLimit);

    void EnableThisDog();
    /// Rebirth: the field dog leaves the field until day 26 comes again.
    void DisableThisDog();
    /// A new day: the field dog walks in from the left edge with the hero.
    void OnDayChange();

    /// The dog's own per-frame tick (started at creation): it decides again once its wait is over.
    void update(float dt) override;
    /// Chooses and starts the next action, unless the dog is busy with one.
    void nextAIAction();
    /// Plays `animation` `times` times (or for ever with `loop`) facing left when `flipped`, with
    /// its move; a finished run of repetitions returns to idle by itself.
    void playAnimation(doganimation animation, int times, bool loop, bool flipped);
    /// The move that goes with a walk or a run: one step per repetition, in time with the frames.
    void moveAction(doganimation animation, int times, bool flipped);
    /// The step a walk or a run is planned with; 0 for the rest.
    float getMoveX(doganimation animation) const;
    /// How many planned steps fit between the dog and the end it heads for; -1 without a step.
    int getPossibleMoveTimes(doganimation animation, bool flipped) const;

    bool isEnabled() const { return enabled_; }
    dogtype getType() const { return type_; }
    float getWalkLimit() const { return walkLimit_; }
    doganimation getCurrentAnimation() const { return currentAnimation_; }
    float getNextActionTime() const { return nextActionTime_; }

  private:
    void initDog(dogtype type, float walkLimit);
    float baseScale() const;
    /// The field dog's bark bites the current food; the bark sounds either way.
    void bite();
    /// A disabled field dog sits out everything but being moved.
    bool isResting() const { return type_ == dogtype::field_dog && !enabled_; }
    /// The frames of `animation`, made on first use and kept, paced at `delay` seconds a frame.
    eng::Animation* framesOf(doganimation animation, const DogFrames& frames, float delay);

    dogtype type_ = dogtype::field_dog;
    float walkLimit_ = 0.f;
    bool enabled_ = false;
    doganimation currentAnimation_ = doganimation::dog_none;
    float aiTimer_ = 0.f;
    float nextActionTime_ = kFirstActionWait;
    std::array<eng::Ref<eng::Animation>, static_cast<std::size_t>(doganimation::dog_bark) + 1>
        animations_;
};
