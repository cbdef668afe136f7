// SPDX-License-Identifier: MIT
// The friends' frame animations: idle for ever, or one cast that goes back to idle.
#include <string>

#include "battle/Friend.h"
#include "battle/FriendTraits.h"
#include "core/PixelSprite.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/render/FramesSeen.h"

namespace {

eng::Animation* buildAnimation(friendtype type, friendanimation animation) {
    const FriendTraits& traits = traitsOf(type);
    const bool idle = animation == friendanimation::friend_idle;
    auto* frames =
        eng::Animation::create(idle ? traits.idleSecondsPerFrame : traits.castSecondsPerFrame);
    // File names count the types from 1: the type with value 0, whose row has eight cast frames,
    // casts with friend_1_cast_0.png to friend_1_cast_7.png.
    const std::string prefix =
        "friend_" + std::to_string(static_cast<int>(type) + 1) + (idle ? "_idle_" : "_cast_");
    const int count = idle ? traits.idleFrames : traits.castFrames;
    for (int i = 0; i < count; ++i) {
        eng::Texture* texture = pixelTexture(prefix + std::to_string(i) + ".png");
        // A picture that can't be had is left out, so the animation gets shorter and holds no
        // empty frame.
        if (!texture) continue;
        frames->addSpriteFrame(eng::SpriteFrame::create(texture));
    }
    return frames;
}

}  // namespace

void Friend::playAnimation(friendanimation animation, bool loop) {
    stopAllActionsByTag(kAnimationTag);
    // Only the air guy's cast loops while the food is up; the others cast once.
    isCasting_ = animation == friendanimation::friend_cast && type_ == friendtype::air_guy;
    // Frames only show. In a run no one sees they are played only where their end counts: an
    // air guy's single cast, whose end tells him he stopped casting.
    if (!eng::framesSeen() && (loop || !isCasting_)) return;
    eng::Ref<eng::Animation>& made = animations_[static_cast<std::size_t>(animation)];
    if (!made) made = buildAnimation(type_, animation);
    auto* frames = eng::Animate::create(made.get());
    eng::Action* action = nullptr;
    if (loop) {
        action = eng::RepeatForever::create(frames);
    } else {
        action = eng::Sequence::create({frames, eng::CallFunc::create([this] {
                                            playAnimation(friendanimation::friend_idle, true);
                                        })});
    }
    action->setTag(kAnimationTag);
    runAction(action);
}
