// SPDX-License-Identifier: MIT
// The hero's playAnimation: the guards, the frames and the move that goes with a dash or a jump.
#include "battle/DaddyAnimation.h"

#include "battle/Daddy.h"
#include "core/PixelSprite.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"

namespace {

// Every animation action of the hero carries this tag, so a new one replaces the old.
constexpr int kAnimationTag = 13;
// Where a dash ends, in design units.
constexpr float kDashRightX = 725.f;
constexpr float kDashLeftX = 267.5f;
constexpr float kDashMoveSeconds = 0.03f;
constexpr float kDashEaseRate = 2.f;  // the ease exponent
constexpr float kJumpDelay = 0.01f;   // seconds
constexpr float kJumpSeconds = 1.f;
constexpr float kJumpHeight = 820.f;  // design units

eng::Animation* buildAnimation(eANIMATION animation) {
    auto* frames = eng::Animation::create(0.f);
    for (const std::string& name : daddyAnimationFrames(animation)) {
        eng::Texture* texture = pixelTexture(name);
        // A frame whose texture is not found is left out, which makes the animation shorter
        // instead of failing.
        if (!texture) continue;
        frames->addSpriteFrame(eng::SpriteFrame::create(texture));
    }
    return frames;
}

}  // namespace

eng::Animation* Daddy::framesOf(eANIMATION animation) {
    const auto slot = static_cast<std::size_t>(animation);
    // A value outside the table, including a negative one that turns huge in the cast, gets a
    // fresh animation that is not kept.
    if (slot >= animations_.size()) return buildAnimation(animation);
    if (!animations_[slot]) animations_[slot] = buildAnimation(animation);
    return animations_[slot].get();
}

bool Daddy::currentAnimationIsAttack() const {
    return isAttackAnimation(currentAnimation_);
}

void Daddy::playAnimation(eANIMATION animation, bool loop) {
    // Asking again for idle or run leaves the loop going instead of jumping back to its first
    // frame; a repeated attack or jump does restart.
    const bool sameLoop = animation == currentAnimation_ &&
                          (animation == eANIMATION::idle || animation == eANIMATION::run);
    // Idle must get through, because backToIdle runs while currentAnimation_ is still the dash;
    // otherwise the hero would never leave it.
    const bool dashBusy =
        isSideDash(currentAnimation_) && !isSideDash(animation) && animation != eANIMATION::idle;
    if (sameLoop || dashBusy) return;

    // The tagged action holds the frames, any move and the pending return to idle, so an
    // interrupted attack cannot force idle onto its successor.
    stopAllActionsByTag(kAnimationTag);
    eng::Animation* shown = framesOf(animation);
    // Set at each play, since the frames are shared between plays and the delay depends on the
    // time since the last attack.
    shown->setDelayPerUnit(daddyAnimationDelay(animation, timeSinceAttack_));
    auto* frames = eng::Animate::create(shown);
    auto* backToIdle = eng::CallFunc::create([this] { playAnimation(eANIMATION::idle, true); });

    eng::Action* action = nullptr;
    // Looping is tested first, so a looped dash or jump shows its frames without moving, and
    // nothing brings it back to idle.
    if (loop) {
        action = eng::RepeatForever::create(frames);
    } else if (isSideDash(animation)) {
        const bool left = animation == eANIMATION::dash_left;
        setFlippedX(left);
        const eng::Vec2 end(left ? kDashLeftX : kDashRightX, getPositionY());
        auto* move =
            eng::EaseOut::create(eng::MoveTo::create(kDashMoveSeconds, end), kDashEaseRate);
        action = eng::Sequence::create({eng::Spawn::create({frames, move}), backToIdle});
    } else if (animation == eANIMATION::jump) {
        // Takes off after 0.01 seconds and lands where the hero stood when the jump was requested.
        auto* jump = eng::Sequence::create(
            {eng::DelayTime::create(kJumpDelay),
             eng::JumpTo::create(kJumpSeconds, getPosition(), kJumpHeight, 1)});
        action = eng::Sequence::create({eng::Spawn::create({frames, jump}), backToIdle});
    } else {
        action = eng::Sequence::create({frames, backToIdle});
    }
    action->setTag(kAnimationTag);
    runAction(action);
    currentAnimation_ = animation;
}
