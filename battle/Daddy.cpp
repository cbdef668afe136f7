// SPDX-License-Identifier: MIT
#include "battle/Daddy.h"

#include "core/PixelSprite.h"

namespace {
// Drawn above the food and the coins; the art is tiny and scaled up, pixel for pixel.
constexpr int kDaddyZ = 100;
constexpr float kDaddyScale = 18.f;
// Five looks a second, so the first second of an hour is never missed.
constexpr float kTimeBuffCheckSeconds = 0.2f;
}  // namespace

Daddy* Daddy::create() {
    auto* daddy = eng::autoreleased<Daddy>();
    if (!setPixelTexture(*daddy, "idle_1.png")) return nullptr;
    daddy->setAnchorPoint({0.5f, 0.5f});
    daddy->setLocalZOrder(kDaddyZ);
    daddy->setScale(kDaddyScale);
    daddy->readTimeBuffCSV();
    daddy->schedule([daddy](float dt) { daddy->updateTimeBuff(dt); }, kTimeBuffCheckSeconds,
                    "updateTimeBuff");
    return daddy;
}

void Daddy::Update(float dt) {
    countCombatTime(dt);
    updateBuff(dt);
    updateCombat();
}
