// SPDX-License-Identifier: MIT
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace eng {

Animate* Animate::create(Animation* animation) {
    return autoreleased<Animate>(animation);
}

Animate::Animate(Animation* animation)
    : IntervalAction(animation ? animation->getDuration() : 0.f), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // No index equals -1, so the first update after a restart sets its frame again.
    shown_ = -1;
}

void Animate::update(float p) {
    if (!sprite_ || !animation_) return;
    const auto& frames = animation_->getFrames();
    if (frames.empty()) return;
    // With four frames, p = 0.5 gives index 2, and p = 1 gives 4, which is clamped to 3.
    const int count = static_cast<int>(frames.size());
    // A tiny bias keeps a frame boundary reached in floating point on the new frame.
    const int index = std::clamp(static_cast<int>(std::floor(p * count + 1e-4f)), 0, count - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite_->setSpriteFrame(frames[static_cast<std::size_t>(index)].get());
}

Action* Animate::reverse() const {
    if (!animation_) return create(nullptr);
    std::vector<Ref<SpriteFrame>> frames(animation_->getFrames().rbegin(),
                                         animation_->getFrames().rend());
    return create(Animation::create(std::move(frames), animation_->getDelayPerUnit()));
}

}  // namespace eng
