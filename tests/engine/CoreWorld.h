// SPDX-License-Identifier: MIT
#pragma once
// Test helpers for the engine core: a running scene that each test builds under, frames stepped
// the way the app loop steps them, and a clean slate (actions, timers, listeners, release pool)
// after every test.

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>

#include "engine/base/Object.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sched/FrameTick.h"

class CoreWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        scene_ = eng::make<eng::Scene>(eng::Size(1000, 1700));
        scene_->onEnter();
    }
    void TearDown() override {
        scene_->removeAllChildren();
        scene_->cleanup();
        scene_->onExit();
        scene_.reset();
        eng::EventDispatcher::instance().removeAllListeners();
        eng::EventDispatcher::instance().cancelAllTouches();
        eng::ReleasePool::current().drain();
    }

    eng::Scene& scene() { return *scene_; }

    /// A node in the running scene, ready for actions and timers.
    eng::Node* addNode() {
        eng::Node* node = eng::Node::create();
        scene_->addChild(node);
        return node;
    }

    /// One frame as the app loop runs it: the world's tick, then the release pool.
    static void frame(float dt) {
        eng::tickWorld(dt);
        eng::ReleasePool::current().drain();
    }
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) frame(dt);
    }

  private:
    eng::Ref<eng::Scene> scene_;
};
