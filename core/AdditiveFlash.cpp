// SPDX-License-Identifier: MIT
#include "core/AdditiveFlash.h"

#include "engine/actions/Actions.h"

void flashAdditive(eng::Sprite& sprite, float seconds) {
    sprite.setBlendMode(eng::BlendMode::Additive);
    eng::Sprite* flashed = &sprite;
    sprite.runAction(eng::Sequence::create(
        {eng::DelayTime::create(seconds),
         eng::CallFunc::create([flashed] { flashed->setBlendMode(eng::BlendMode::Normal); })}));
}
