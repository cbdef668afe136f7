// SPDX-License-Identifier: MIT
#pragma once
// Plays a frame animation on a sprite once: frame i shows from i × delay to (i + 1) × delay, and
// the last frame stays when it ends. On a node that is not a sprite it only takes its time.

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"

namespace eng {

class Sprite;

class Animate : public IntervalAction {
  public:
    static Animate* create(Animation* animation);
    explicit Animate(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float p) override;
    Action* reverse() const override;
    Animation* getAnimation() const { return animation_.get(); }

  private:
    Ref<Animation> animation_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
};

}  // namespace eng
