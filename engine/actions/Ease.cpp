// SPDX-License-Identifier: MIT
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace easing {

namespace {

/// The rates the game writes are whole or half numbers (1.5, 2, 2.5, 3 ...): these are raised by
/// multiplying and one square root, not by std::pow, which costs far more and runs every step.
constexpr float kMostSimpleRate = 8.f;

bool isSimpleRate(float rate) {
    return rate >= 1.f && rate <= kMostSimpleRate && rate * 2.f == std::floor(rate * 2.f);
}

/// p to the power of a whole or half rate.
float simplePower(float p, float rate) {
    const int halves = static_cast<int>(rate * 2.f);
    float result = 1.f;
    for (int i = 0; i < halves / 2; ++i) result *= p;
    return halves % 2 == 0 ? result : result * std::sqrt(p);
}

float inSimple(float p, float rate) {
    return simplePower(p, rate);
}

// Stands in for out() at rate 2 only. The unused parameter is there to fit Ease::Curve.
float outSquareRoot(float p, float) {
    return std::sqrt(p);
}

float outCubeRoot(float p, float) {
    return std::cbrt(p);
}

float inOutSimple(float p, float rate) {
    const float t = p * 2.f;
    if (t < 1.f) return 0.5f * simplePower(t, rate);
    return 1.f - 0.5f * simplePower(2.f - t, rate);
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
    // The formula does not land on 1 by itself: with a period of 0.3 it gives about 1.0005 at p =
    // 1.
    if (p <= 0.f || p >= 1.f) return p;
    const float shift = period / 4.f;
    return std::pow(2.f, -10.f * p) *
               std::sin((p - shift) * 2.f * std::numbers::pi_v<float> / period) +
           1.f;
}

}  // namespace easing

// The duration is read from inner at once, so inner must not be null.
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
    // With p² and p = 0.5 the plain curve gives 0.25 and the mirrored one 0.75. The reversed
    // action thus passes the same points as the forward one, in opposite order.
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
    // The cast gives nullptr both when there is no reverse and when the reverse is not a timed
    // action.
    auto* reversed = dynamic_cast<IntervalAction*>(inner_->reverse());
    if (!reversed) return nullptr;
    return autoreleased<Ease>(reversed, curve_, parameter_, !mirrored_);
}

Ease* EaseIn::create(IntervalAction* inner, float rate) {
    return autoreleased<Ease>(inner, easing::isSimpleRate(rate) ? &easing::inSimple : &easing::in,
                              rate);
}

Ease* EaseOut::create(IntervalAction* inner, float rate) {
    const auto curve = rate == 2.f   ? &easing::outSquareRoot
                       : rate == 3.f ? &easing::outCubeRoot
                                     : &easing::out;
    return autoreleased<Ease>(inner, curve, rate);
}

Ease* EaseInOut::create(IntervalAction* inner, float rate) {
    return autoreleased<Ease>(
        inner, easing::isSimpleRate(rate) ? &easing::inOutSimple : &easing::inOut, rate);
}

Ease* EaseElasticOut::create(IntervalAction* inner, float period) {
    return autoreleased<Ease>(inner, &easing::elasticOut, period);
}

}  // namespace eng
