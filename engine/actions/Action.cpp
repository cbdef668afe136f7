// SPDX-License-Identifier: MIT
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

IntervalAction::IntervalAction(float durationSeconds) : duration_(std::max(0.f, durationSeconds)) {}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
}

double IntervalAction::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // With duration 0.5, elapsed 0.4 and dt 0.3, about 0.2 is returned. Ending here also keeps a
    // zero duration from reaching the division.
    if (elapsed_ + kTimeEpsilon >= duration_) {
        done_ = true;
        update(1.f);
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0.0;
}

void InstantAction::update(float) {
    execute();
}

DelayTime* DelayTime::create(float seconds) {
    return autoreleased<DelayTime>(seconds);
}

Action* DelayTime::reverse() const {
    return create(getDuration());
}

}  // namespace eng
