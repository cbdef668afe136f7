// SPDX-License-Identifier: MIT
// The sparkle after a hero level-up: blue and green slivers that rise around him and fade.
#include <cmath>

#include "battle/Daddy.h"
#include "core/Random.h"
#include "core/SceneStage.h"
#include "engine/actions/Actions.h"
#include "engine/render/FramesSeen.h"

namespace {

constexpr int kParticleCount = 18;
constexpr eng::Color3B kBlue{79, 191, 249};
constexpr eng::Color3B kGreen{154, 225, 107};
constexpr float kGreenChance = 30.f;  // percent

}  // namespace

void Daddy::ShowLevelUpEffect() {
    if (!eng::framesSeen()) return;
    eng::Node* parent = scene_ ? static_cast<eng::Node*>(scene_) : getParent();
    if (!parent) return;
    for (int i = 0; i < kParticleCount; ++i) {
        auto* p = eng::Sprite::create("onepixel.png");
        p->setScale(vuxfxfloat(30.f, 52.f));
        p->setScaleY(vuxfxfloat(20.f, 60.f));
        p->setLocalZOrder(getLocalZOrder() - 1);
        p->setOpacity(0);
        p->setColor(vuxfxbool(kGreenChance) ? kGreen : kBlue);

        const float e = vuxfxfloat(-100.f, 100.f);
        const float f = vuxfxfloat(-150.f, 90.f);
        p->setPosition(getPositionX() + e, getPositionY() + f * (1.f - std::fabs(e) / 200.f));
        parent->addChild(p);

        const float d = vuxfxfloat(0.6f, 1.8f);
        const float m = vuxfxfloat(100.f, 160.f);
        const float easeRate = vuxfxfloat(1.f, 3.f);
        auto* rise = eng::EaseInOut::create(
            eng::MoveBy::create(d, {0.f, m * (1.f - std::fabs(e) / 160.f)}), easeRate);
        const float sx = vuxfxfloat(0.1f, 0.9f);
        const float sy = vuxfxfloat(2.f, 12.f);
        auto* stretch = eng::ScaleBy::create(d, sx, sy);
        const float wait = vuxfxfloat(0.f, 0.2f);
        const float fadeIn = vuxfxfloat(0.f, 0.3f);
        const float fadeOut = vuxfxfloat(0.6f, 1.1f);
        auto* fade =
            eng::Sequence::create({eng::DelayTime::create(wait), eng::FadeIn::create(fadeIn),
                                   eng::FadeOut::create(fadeOut), eng::RemoveSelf::create()});
        p->runAction(eng::Spawn::create({rise, stretch}));
        p->runAction(fade);
    }
}
