// SPDX-License-Identifier: MIT
#include "world/SceneryParts.h"

#include "core/Random.h"
#include "engine/actions/Actions.h"
#include "engine/render/FramesSeen.h"
#include "engine/scene/Node.h"

namespace {

eng::Action* bobForever(float distance, float shortest, float longest) {
    using namespace eng;
    const auto leg = [shortest, longest](float dy) {
        return EaseInOut::create(MoveBy::create(vuxrandfloat(shortest, longest), Vec2(0.f, dy)),
                                 2.0f);
    };
    // The legs cancel out, so repeats don't drift; each random duration is drawn once, here.
    Action* up = leg(distance);
    Action* down = leg(-distance);
    return RepeatForever::create(Sequence::create({up, down}));
}

}  // namespace

void bobWhenSeen(eng::Node* node, float distance, float shortest, float longest) {
    eng::Action* bob = bobForever(distance, shortest, longest);
    if (eng::framesSeen()) node->runAction(bob);
}
