// SPDX-License-Identifier: MIT
#include "world/StarField.h"

#include <cmath>

float twinkleScale(const Twinkle& t, float first, double seconds) {
    const double round = static_cast<double>(t.wait) + t.grow + t.rest + t.shrink;
    if (seconds <= 0.0 || round <= 0.0) return first;
    const double rounds = std::floor(seconds / round);
    const float from = rounds < 1.0 ? first : 0.f;
    double at = seconds - rounds * round;
    if (at < t.wait) return from;
    at -= t.wait;
    if (at < t.grow) return from + (t.peak - from) * static_cast<float>(at / t.grow);
    at -= t.grow;
    if (at < t.rest) return t.peak;
    at -= t.rest;
    return t.peak + (0.f - t.peak) * static_cast<float>(at / t.shrink);
}

StarField* StarField::create() {
    return eng::autoreleased<StarField>();
}

StarField::StarField() {
    scheduleUpdate();
}

void StarField::addTwinkle(eng::Node* star, const Twinkle& twinkle) {
    stars_.push_back({star, twinkle, star->getScaleX(), clock_});
}

void StarField::update(float dt) {
    clock_ += dt;
}

void StarField::draw(eng::Renderer&, const eng::DrawState&) {
    for (const Star& s : stars_)
        s.node->setScale(twinkleScale(s.twinkle, s.first, clock_ - s.since));
}
