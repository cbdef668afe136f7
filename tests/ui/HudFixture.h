// SPDX-License-Identifier: MIT
#pragma once
// The game scene running under a root scene, so that actions and timers advance with the world.

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/sched/FrameTick.h"
#include "engine/store/SettingsStore.h"
#include "tests/app/SceneFixture.h"

class HudFixture : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Pictures take the size they have on a phone of 960 pixels, as the app gives them.
        eng::Screen::instance().setContentScaleFactor(AppShell::contentScaleFactorFor(960.f));
    }

    void TearDown() override {
        if (root_) {
            root_->removeAllChildren();
            root_->cleanup();
            root_->onExit();
            root_.reset();
        }
        SceneFixture::TearDown();
        eng::Screen::instance().setContentScaleFactor(1.f);
    }

    /// The saved game the next scene starts from.
    static eng::SettingsStore& saved() { return eng::SettingsStore::shared(); }

    /// Builds the game scene in English and runs it.
    GameScene* startRunningGame() {
        saved().setInt("vux_LanguageData", 0);
        if (root_) {
            root_->removeAllChildren();
            root_->onExit();
        }
        GameScene* scene = startGame();
        if (!scene) return nullptr;
        root_ = eng::make<eng::Scene>(eng::Size(1000, 1700));
        root_->addChild(scene);
        root_->onEnter();
        return scene;
    }

    /// Steps the world at 60 frames a second.
    static void advance(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.f));
        for (int i = 0; i < frames; ++i) eng::tickWorld(1.f / 60.f);
    }

    eng::Ref<eng::Scene> root_;
};
