// SPDX-License-Identifier: MIT
#include "engine/actions/LookActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {

// Easing can overshoot past either end; a channel stays within 0..255.
std::uint8_t channel(float value) {
    // Clamps before narrowing: 260 becomes 255, where a bare cast would wrap it to 4.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

float lerp(float a, float b, float p) {
    return a + (b - a) * p;
}

}  // namespace

FadeTo* FadeTo::create(float seconds, std::uint8_t opacity) {
    return autoreleased<FadeTo>(seconds, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float p) {
    target_->setOpacity(channel(lerp(start_, end_, p)));
}

FadeIn* FadeIn::create(float seconds) {
    return autoreleased<FadeIn>(seconds);
}

Action* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

FadeOut* FadeOut::create(float seconds) {
    return autoreleased<FadeOut>(seconds);
}

// Goes back to full opacity, not to the value before the fade: a node that was at 128 returns at
// 255.
Action* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

TintTo* TintTo::create(float seconds, Color3B color) {
    return autoreleased<TintTo>(seconds, color);
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float p) {
    target_->setColor({channel(lerp(start_.r, end_.r, p)), channel(lerp(start_.g, end_.g, p)),
                       channel(lerp(start_.b, end_.b, p))});
}

TintBy* TintBy::create(float seconds, int dr, int dg, int db) {
    return autoreleased<TintBy>(seconds, dr, dg, db);
}

void TintBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float p) {
    target_->setColor(
        {channel(start_.r + dr_ * p), channel(start_.g + dg_ * p), channel(start_.b + db_ * p)});
}

// Undoes the tint exactly only where no channel was clamped: 250 + 20 stops at 255, and the
// reverse then leads to 235.
Action* TintBy::reverse() const {
    return create(getDuration(), -dr_, -dg_, -db_);
}

Blink* Blink::create(float seconds, int times) {
    return autoreleased<Blink>(seconds, times);
}

void Blink::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(float p) {
    // The end is handled apart because fmod could leave the node hidden there. Testing times_ also
    // keeps the division below away from zero.
    if (p >= 1.f || times_ <= 0) {
        target_->setVisible(wasVisible_);
        return;
    }
    // Each blink is one slice of the time: hidden in its first half, shown in its second.
    const float slice = 1.f / static_cast<float>(times_);
    // With two blinks a slice is 0.5: p = 0.2 is hidden, 0.3 shown, 0.6 (0.1 into the second
    // slice) hidden again.
    target_->setVisible(std::fmod(p, slice) > slice * 0.5f);
}

void Blink::stop() {
    // A stop can fall in a hidden half, so the visibility is put back while the target is still
    // known.
    if (target_) target_->setVisible(wasVisible_);
    IntervalAction::stop();
}

Action* Blink::reverse() const {
    return create(getDuration(), times_);
}

}  // namespace eng
