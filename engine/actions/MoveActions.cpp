// SPDX-License-Identifier: MIT
#include "engine/actions/MoveActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

void PositionAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Both are set alike so that the first moveToOffset sees no movement by others.
    start_ = previous_ = target->getPosition();
}

// Example: the path starts at 0 and we last put the node at 10, but it is now at 13. start_
// becomes 3, and an offset of 20 places the node at 23.
void PositionAction::moveToOffset(Vec2 offset) {
    // What moved the node since our last frame was someone else: carry it along.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + offset;
    target_->setPosition(previous_);
}

MoveBy* MoveBy::create(float seconds, Vec2 delta) {
    return autoreleased<MoveBy>(seconds, delta);
}

void MoveBy::update(float p) {
    moveToOffset(delta_ * p);
}

Action* MoveBy::reverse() const {
    return create(getDuration(), -delta_);
}

MoveTo* MoveTo::create(float seconds, Vec2 end) {
    return autoreleased<MoveTo>(seconds, end);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out at each start, so a repeated run still heads for the same end_.
    delta_ = end_ - startPosition();
}

JumpBy* JumpBy::create(float seconds, Vec2 delta, float height, int jumps) {
    return autoreleased<JumpBy>(seconds, delta, height, jumps);
}

void JumpBy::update(float p) {
    // Each hop is the parabola 4·h·f·(1 − f) over its share f of the time.
    const float hop = std::fmod(p * static_cast<float>(jumps_), 1.f);
    // With height 40 and two jumps, p = 0.25 is the middle of the first hop and lifts by 40. At p
    // = 1 fmod gives 0, so the node lands without any lift.
    const float lift = height_ * 4.f * hop * (1.f - hop);
    moveToOffset({delta_.x * p, delta_.y * p + lift});
}

Action* JumpBy::reverse() const {
    return create(getDuration(), -delta_, height_, jumps_);
}

JumpTo* JumpTo::create(float seconds, Vec2 end, float height, int jumps) {
    return autoreleased<JumpTo>(seconds, end, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - startPosition();
}

namespace {

// The four weights add up to 1; t = 0 gives a and t = 1 gives d.
float cubicBezier(float a, float b, float c, float d, float t) {
    const float u = 1.f - t;
    return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}

}  // namespace

BezierBy* BezierBy::create(float seconds, const BezierConfig& relative) {
    return autoreleased<BezierBy>(seconds, relative);
}

void BezierBy::update(float p) {
    moveToOffset({cubicBezier(0.f, curve_.control1.x, curve_.control2.x, curve_.end.x, p),
                  cubicBezier(0.f, curve_.control1.y, curve_.control2.y, curve_.end.y, p)});
}

Action* BezierBy::reverse() const {
    // The same curve walked backwards, relative to where it ended.
    const Vec2 back = -curve_.end;
    // The control points swap places. On one axis, controls 20 and 70 with end 100 become -30 and
    // -80 with end -100.
    return create(getDuration(), {curve_.control2 + back, curve_.control1 + back, back});
}

BezierTo* BezierTo::create(float seconds, const BezierConfig& absolute) {
    return autoreleased<BezierTo>(seconds, absolute);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2 start = startPosition();
    // absolute_ stays untouched, so a later start from another position can derive its own curve.
    curve_ = {absolute_.control1 - start, absolute_.control2 - start, absolute_.end - start};
}

}  // namespace eng
