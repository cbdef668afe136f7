// SPDX-License-Identifier: MIT
#include "engine/actions/TransformActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float seconds, float sx, float sy) {
    return autoreleased<ScaleTo>(seconds, sx, sy);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float p) {
    target_->setScale(startX_ + (endX_ - startX_) * p, startY_ + (endY_ - startY_) * p);
}

ScaleBy* ScaleBy::create(float seconds, float fx, float fy) {
    return autoreleased<ScaleBy>(seconds, fx, fy);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the bare factors the constructor put there: scale 2 with factor 1.5 ends at 3.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

Action* ScaleBy::reverse() const {
    // Multiplying by the reciprocal undoes the scaling: 3 times 1 / 1.5 is 2 again.
    return create(getDuration(), 1.f / factorX_, 1.f / factorY_);
}

SizeTo* SizeTo::create(float seconds, Size size) {
    return autoreleased<SizeTo>(seconds, size);
}

void SizeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getContentSize();
}

void SizeTo::update(float p) {
    target_->setContentSize(Size(start_.width + (end_.width - start_.width) * p,
                                 start_.height + (end_.height - start_.height) * p));
}

RotateBy* RotateBy::create(float seconds, float degrees) {
    return autoreleased<RotateBy>(seconds, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float p) {
    target_->setRotation(start_ + degrees_ * p);
}

Action* RotateBy::reverse() const {
    return create(getDuration(), -degrees_);
}

RotateTo* RotateTo::create(float seconds, float degrees) {
    return autoreleased<RotateTo>(seconds, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
    // The difference brought into (-180, 180]: never the long way round.
    turn_ = std::remainder(end_ - start_, 360.f);
    // A half turn can come out of remainder with either sign (180 stays 180, 540 gives -180); this
    // makes both turn the same way.
    if (turn_ == -180.f) turn_ = 180.f;
}

void RotateTo::update(float p) {
    // The final value may differ from end_ by full turns: from 350 to 10 the turn is 20, and the
    // node ends at 370.
    target_->setRotation(start_ + turn_ * p);
}

}  // namespace eng
