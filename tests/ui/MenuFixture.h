// SPDX-License-Identifier: MIT
#pragma once
// The running game scene with helpers to tap the menus as a finger would.

#include "HudFixture.h"
#include "battle/Daddy.h"
#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "engine/ui/ScrollView.h"
#include "state/DamageEventData.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "ui/MenuManager.h"
#include "ui/RectButton.h"

class MenuFixture : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_TRUE(startRunningGame());
    }

    static MenuManager& menus() { return *MenuManager::getInstance(); }
    static DataManager& data() { return *DataManager::getInstance(); }
    /// What the next level of the hero's damage costs.
    static BigInteger damagePrice() {
        return data().GetDaddyLevelUpPrice(daddy_button_type::basic_damage,
                                           data().GetDaddyLevel(daddy_button_type::basic_damage));
    }

    /// A finger down at `at` and up a little further on.
    void tap(eng::Vec2 at) {
        auto touch = eng::make<eng::Touch>(nextTouch_++, at);
        scene_->onTouchesBegan({touch.get()});
        touch->moveTo(at + eng::Vec2(2.f, 2.f));
        scene_->onTouchesEnded({touch.get()});
    }
    /// A finger held at `at` for `seconds` of world time, then lifted.
    void hold(eng::Vec2 at, float seconds) {
        auto touch = eng::make<eng::Touch>(nextTouch_++, at);
        scene_->onTouchesBegan({touch.get()});
        advance(seconds);
        touch->moveTo(at);
        scene_->onTouchesEnded({touch.get()});
    }

    /// Where row `index` of the open menu is on screen.
    static eng::Vec2 onScreen(const eng::Node& node) {
        return node.convertToWorldSpace({0.f, 0.f});
    }
    eng::Vec2 rowOnScreen(int index) const {
        const RectButton* row = menus().getButtonByIndex(index);
        EXPECT_TRUE(row) << "no row " << index;
        return row ? onScreen(*row) : eng::Vec2();
    }
    void tapRow(int index) { tap(rowOnScreen(index)); }
    void tapClose() { tap(onScreen(*menus().getCloseButton())); }

    /// The hero idle on the ground beside the field's food, ready to strike: a touch that reaches
    /// the field then hits the food. From the first call on, every hit is counted in strikes_.
    void heroBesideTheFood() {
        if (!countingStrikes_)
            gameevent::listen<DamageEventData>(
                gameevent::kDamage, [this](DamageEventData&) { ++strikes_; }, 0);
        countingStrikes_ = true;
        Daddy* hero = scene_->getDaddy();
        const Food* food = FoodManager::getInstance()->GetCurrentFood();
        ASSERT_TRUE(hero && food);
        const eng::Vec2 beside(food->getPositionX() - 100.f, Daddy::groundY());
        hero->setPosition(beside);
        advance(0.05f);  // time enough since any last hit
        hero->setPosition(beside);
    }

    int nextTouch_ = 10;
    int strikes_ = 0;
    bool countingStrikes_ = false;
};
