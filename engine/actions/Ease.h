// SPDX-License-Identifier: MIT
#pragma once
// Easing: a wrapper that bends the time of a timed action. The curves map progress p in [0, 1] to
// eased progress with curve(0) = 0 and curve(1) = 1; elastic out overshoots in between.

#include "engine/actions/Action.h"

namespace eng {

namespace easing {
/// p^rate: starts slow.
float in(float p, float rate);
/// p^(1/rate): starts fast.
float out(float p, float rate);
/// Slow at both ends: p^rate over the first half, mirrored over the second.
float inOut(float p, float rate);
/// Springs past the end and settles; `period` is the length of one swing (0.3 is common).
float elasticOut(float p, float period);
}  // namespace easing

class Ease : public IntervalAction {
  public:
    using Curve = float (*)(float p, float parameter);

    /// `mirrored` runs the curve backwards in time (p -> 1 - curve(1 - p)), as a reverse needs.
    Ease(IntervalAction* inner, Curve curve, float parameter, bool mirrored = false);

    void startWithTarget(Node* target) override;
    void update(float p) override;
    void stop() override;
    void forgetTarget() override;
    /// The inner action reversed, with the curve mirrored in time.
    Action* reverse() const override;

  private:
    Ref<IntervalAction> inner_;
    Curve curve_;
    float parameter_;
    bool mirrored_;
};

struct EaseIn {
    static Ease* create(IntervalAction* inner, float rate);
};
struct EaseOut {
    static Ease* create(IntervalAction* inner, float rate);
};
struct EaseInOut {
    static Ease* create(IntervalAction* inner, float rate);
};
struct EaseElasticOut {
    static Ease* create(IntervalAction* inner, float period = 0.3f);
};

}  // namespace eng
