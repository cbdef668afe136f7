// SPDX-License-Identifier: MIT
#include "core/AdditiveFlash.h"

#include "engine/actions/Actions.h"
#include "engine/render/FramesSeen.h"

void flashAdditive(eng::Sprite& sprite, float seconds) {
    if (!eng::framesSeen()) return;
    sprite.setBlendMode(eng::BlendMode::Additive);
    eng::Sprite* flashed = &sprite;
    sprite.runAction(eng::Sequence::create(
        {eng::DelayTime::create(seconds),
         eng::CallFunc::create([flashed] { flashed->setBlendMode(eng::BlendMode::Normal); })}));
}
