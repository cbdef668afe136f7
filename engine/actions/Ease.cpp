// SPDX-License-Identifier: MIT
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace easing {

namespace {

/// The rates written as whole numbers (2, 3, 5 ...) are most of the game's; these are raised by
/// multiplying, not by std::pow, which costs far more and is called every step.
constexpr float kMostWholeRate = 8.f;

bool isWholeRate(float rate) {
    return rate >= 1.f && rate <= kMostWholeRate && rate == std::floor(rate);
}

float wholePower(float p, int n) {
    float result = p;
    for (int i = 1; i < n; ++i) result *= p;
    return result;
}

float inWhole(float p, float rate) {
    return wholePower(p, static_cast<int>(rate));
}

float outSquareRoot(float p, float) {
    return std::sqrt(p);
}

float inOutWhole(float p, float rate) {
    const int n = static_cast<int>(rate);
    const float t = p * 2.f;
    if (t < 1.f) return 0.5f * wholePower(t, n);
    return 1.f - 0.5f * wholePower(2.f - t, n);
}

}  // namespace

float in(float p, float rate) {
    return std::pow(p, rate);
}

float out(float p, float rate) {
    return std::pow(p, 1.f / rate);
}

float inOut(float p, float rate) {
    const float t = p * 2.f;
    if (t < 1.f) return 0.5f * std::pow(t, rate);
    return 1.f - 0.5f * std::pow(2.f - t, rate);
}

float elasticOut(float p, float period) {
    if (p <= 0.f || p >= 1.f) return p;
    const float shift = period / 4.f;
    return std::pow(2.f, -10.f * p) *
               std::sin((p - shift) * 2.f * std::numbers::pi_v<float> / period) +
           1.f;
}

}  // namespace easing

Ease::Ease(IntervalAction* inner, Curve curve, float parameter, bool mirrored)
    : IntervalAction(inner->getDuration()),
      inner_(inner),
      curve_(curve),
      parameter_(parameter),
      mirrored_(mirrored) {}

void Ease::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::update(float p) {
    inner_->update(mirrored_ ? 1.f - curve_(1.f - p, parameter_) : curve_(p, parameter_));
}

void Ease::stop() {
    if (inner_->getTarget()) inner_->stop();
    IntervalAction::stop();
}

void Ease::forgetTarget() {
    inner_->forgetTarget();
    IntervalAction::forgetTarget();
}

Action* Ease::reverse() const {
    auto* reversed = dynamic_cast<IntervalAction*>(inner_->reverse());
    if (!reversed) return nullptr;
    return autoreleased<Ease>(reversed, curve_, parameter_, !mirrored_);
}

Ease* EaseIn::create(IntervalAction* inner, float rate) {
    return autoreleased<Ease>(inner, easing::isWholeRate(rate) ? &easing::inWhole : &easing::in,
                              rate);
}

Ease* EaseOut::create(IntervalAction* inner, float rate) {
    return autoreleased<Ease>(inner, rate == 2.f ? &easing::outSquareRoot : &easing::out, rate);
}

Ease* EaseInOut::create(IntervalAction* inner, float rate) {
    return autoreleased<Ease>(
        inner, easing::isWholeRate(rate) ? &easing::inOutWhole : &easing::inOut, rate);
}

Ease* EaseElasticOut::create(IntervalAction* inner, float period) {
    return autoreleased<Ease>(inner, &easing::elasticOut, period);
}

}  // namespace eng
