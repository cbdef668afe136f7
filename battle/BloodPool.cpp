// SPDX-License-Identifier: MIT
#include "battle/BloodPool.h"

#include "core/Random.h"
#include "engine/actions/Actions.h"

namespace {

constexpr eng::Color3B kBloodRed{255, 0, 0};

bool isFree(const eng::Sprite& particle) {
    return particle.getOpacity() <= BloodPool::kFreeOpacity;
}

/// Restarts `particle` at `from`, flying by `delta` over `seconds` while it fades.
void launch(eng::Sprite& particle, eng::Vec2 from, eng::Vec2 delta, float seconds) {
    using namespace eng;
    particle.stopAllActions();
    particle.setPosition(from);
    particle.setColor(kBloodRed);
    particle.setOpacity(255);
    particle.runAction(EaseOut::create(MoveBy::create(seconds, delta), vuxfxfloat(1.f, 5.f)));
    particle.runAction(FadeOut::create(seconds));
}

}  // namespace

void BloodPool::fill(eng::Node* parent) {
    clear();
    particles_.reserve(kSize);
    for (int i = 0; i < kSize; ++i) {
        eng::Sprite* particle = eng::Sprite::create("onepixel.png");
        particle->setScale(kScale);
        particle->setOpacity(0);
        particle->setTag(kTag);
        if (parent) parent->addChild(particle, kZOrder);
        particles_.emplace_back(particle);
    }
}

void BloodPool::clear() {
    // Emptying the vector alone would leave the sprites attached to their parent.
    for (auto& particle : particles_) particle->removeFromParent();
    particles_.clear();
}

std::size_t BloodPool::freeCount() const {
    std::size_t count = 0;
    for (const auto& particle : particles_)
        if (isFree(*particle)) ++count;
    return count;
}

int BloodPool::splashHit(eng::Vec2 point, float side, bool dash) {
    const float shortest = dash ? 0.3f : 0.1f;
    const float longest = dash ? 0.6f : 0.4f;
    const float farthest = dash ? 300.f : 100.f;
    const int wanted = dash ? 3 : 1;
    int shown = 0;
    for (auto& particle : particles_) {
        if (shown == wanted) break;
        if (!isFree(*particle)) continue;
        const eng::Vec2 from(point.x + vuxfxfloat(0.f, 5.f) * side,
                             point.y + vuxfxfloat(-5.f, 5.f));
        particle->setTag(kTag);
        const float seconds = vuxfxfloat(shortest, longest);
        const float dist = vuxfxfloat(50.f, farthest) * side;
        const eng::Vec2 delta(dist * vuxfxfloat(0.7f, 1.1f), dist * vuxfxfloat(-1.f, 1.f) * 0.5f);
        launch(*particle, from, delta, seconds);
        ++shown;
    }
    return shown;
}

int BloodPool::splashDeath(eng::Vec2 point, float side) {
    int shown = 0;
    for (auto& particle : particles_) {
        if (!isFree(*particle)) continue;
        const eng::Vec2 from(point.x + vuxfxfloat(0.f, 10.f) * side,
                             point.y + vuxfxfloat(-10.f, 10.f));
        const float seconds = vuxfxfloat(0.4f, 0.8f);
        const float dist = vuxfxfloat(50.f, 450.f) * side;
        const eng::Vec2 delta(dist * vuxfxfloat(0.7f, 1.3f), dist * vuxfxfloat(-1.f, 1.f) / 3.f);
        launch(*particle, from, delta, seconds);
        ++shown;
    }
    return shown;
}
