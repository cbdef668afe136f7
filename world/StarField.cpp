// SPDX-License-Identifier: MIT
#include "world/StarField.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

float twinkleScale(const Twinkle& t, float first, double seconds) {
    const double round = static_cast<double>(t.wait) + t.grow + t.rest + t.shrink;
    if (seconds <= 0.0 || round <= 0.0) return first;
    // With wait 2, grow 4, rest 1 and shrink 3, 25 seconds is 5 into the third round: 3 into
    // growth, so 0.75 of peak.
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
    // The scale is captured now because draw overwrites it.
    stars_.push_back({star, twinkle, star->getScaleX(), clock_});
}

void StarField::update(float dt) {
    clock_ += dt;
}

void StarField::draw(eng::Renderer&, const eng::DrawState&) {
    // However small its twinkle, a star stays this many pixels of the play area wide.
    constexpr float kLeastPixels = 2.f;
    const float ppu = eng::Screen::instance().pixelsPerUnit();
    for (const Star& s : stars_) {
        const float width = s.node->getContentSize().width;
        const float least = ppu > 0.f && width > 0.f ? kLeastPixels / (ppu * width) : 0.f;
        s.node->setScale(std::max(twinkleScale(s.twinkle, s.first, clock_ - s.since), least));
    }
}
