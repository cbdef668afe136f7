// SPDX-License-Identifier: MIT
// The engine core's per-frame cost for a busy screen: 1,000 nodes, each running a sequence and a
// spawn of actions (as coins and damage labels do), stepped at 60 frames a second.

#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/base/Object.h"
#include "engine/scene/Scene.h"
#include "engine/sched/FrameTick.h"

namespace {

using namespace eng;

constexpr int kNodes = 1000;
constexpr float kFrame = 1.f / 60.f;

Ref<Scene> busyScene() {
    Ref<Scene> scene = make<Scene>(Size(540, 960));
    scene->onEnter();
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 540), static_cast<float>(i % 960));
        scene->addChild(node, i % 7);
        auto* bob = MoveBy::create(0.6f, {0, 15});
        node->runAction(RepeatForever::create(Sequence::create(
            {EaseInOut::create(bob, 1.5f),
             EaseInOut::create(static_cast<IntervalAction*>(bob->reverse()), 1.5f)})));
        node->runAction(RepeatForever::create(Spawn::create(
            {Sequence::create({FadeTo::create(0.25f, 100), FadeIn::create(0.25f)}),
             Sequence::create({ScaleBy::create(0.35f, 1.2f), ScaleBy::create(0.35f, 1.f / 1.2f)}),
             RotateBy::create(0.5f, 30.f)})));
    }
    ReleasePool::current().drain();
    return scene;
}

void BM_TickThousandNodes(benchmark::State& state) {
    Ref<Scene> scene = busyScene();
    for (auto _ : state) {
        tickWorld(kFrame);
        ReleasePool::current().drain();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
    scene->removeAllChildren();
    ReleasePool::current().drain();
}
BENCHMARK(BM_TickThousandNodes);

// Short-lived effects: each frame 20 labels start a move, fade and remove-self, as damage
// numbers do while the player taps fast.
void BM_EffectsComingAndGoing(benchmark::State& state) {
    Ref<Scene> scene = make<Scene>(Size(540, 960));
    scene->onEnter();
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            Node* label = Node::create();
            scene->addChild(label, 80);
            label->runAction(
                Spawn::create({EaseInOut::create(MoveBy::create(0.8f, {0, 120}), 1.1f),
                               Sequence::create({EaseIn::create(FadeOut::create(0.8f), 3.f),
                                                 RemoveSelf::create()})}));
        }
        tickWorld(kFrame);
        ReleasePool::current().drain();
    }
    scene->removeAllChildren();
    ReleasePool::current().drain();
}
BENCHMARK(BM_EffectsComingAndGoing);

}  // namespace
