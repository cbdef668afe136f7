// SPDX-License-Identifier: MIT
#pragma once
// The game scene running in the director from an empty data folder, with a food placed where a
// test wants it and every "DamageEvent" and "CoinGainEvent" recorded.

#include <gtest/gtest.h>

#include <vector>

#include "battle/Daddy.h"
#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "core/BigInteger.h"
#include "core/Random.h"
#include "engine/app/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "state/DamageEventData.h"
#include "state/GameEvents.h"
#include "tests/app/SceneFixture.h"

class BattleScene : public SceneFixture {
  protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        SceneFixture::SetUp();
        vuxutil::Random::seedWith(7);
        root_ = eng::Scene::create({1000, 1600});
        game_ = startGame();
        ASSERT_TRUE(game_);
        root_->addChild(game_);
        root_->onEnter();
        eng::Director::instance().runWithScene(root_.get());
        vuxutil::Random::seedWith(7);
        gameevent::listen<DamageEventData>(
            gameevent::kDamage, [this](DamageEventData& hit) { hits_.push_back(hit); }, 0);
        // Priority 2: after the scene's listener, so the credited amount is recorded.
        gameevent::listen<BigInteger>(
            gameevent::kCoinGain, [this](BigInteger& amount) { gains_.push_back(amount); }, 2);
    }

    void TearDown() override {
        eng::Director::instance().shutdown();
        root_.reset();
        SceneFixture::TearDown();
    }

    Daddy& hero() { return *game_->getDaddy(); }

    /// The field's food, still, on the ground at x (added when there is none).
    Food& foodAt(float x) {
        FoodManager& foods = *FoodManager::getInstance();
        if (!foods.GetCurrentFood()) foods.AddFood();
        Food* food = foods.GetCurrentFood();
        EXPECT_TRUE(food);
        food->stopAllActions();
        food->setPosition(x, Daddy::groundY());
        return *food;
    }

    /// The hero idle on the ground at x, with time enough since his last hit.
    void heroAt(float x) {
        hero().setPosition(x, Daddy::groundY());
        for (int i = 0; i < 3; ++i) frame();
        hero().setPosition(x, Daddy::groundY());
    }

    void frame(float dt = kFrame) { eng::Director::instance().tick(dt); }
    void seconds(float s) {
        for (float t = 0.f; t < s; t += kFrame) frame();
    }

    eng::Ref<eng::Scene> root_;
    GameScene* game_ = nullptr;
    std::vector<DamageEventData> hits_;
    std::vector<BigInteger> gains_;
};
