// SPDX-License-Identifier: MIT
#pragma once
// The running game scene of the battle tests, in English, with the hero's buffs and the notice
// line at hand for the shops.

#include <algorithm>
#include <vector>

#include "app/GameScene.h"
#include "core/TextManager.h"
#include "engine/scene/Label.h"
#include "state/BuffTypes.h"
#include "tests/battle/daddy_coin_fixture.h"
#include "ui/Hud.h"
#include "ui/MenuManager.h"

class ShopScene : public BattleScene {
  protected:
    void SetUp() override {
        BattleScene::SetUp();
        TextManager::getInstance()->SetLanguage(0);
    }
    void TearDown() override {
        MenuManager::getInstance()->CloseMenu();
        BattleScene::TearDown();
    }

    /// The hero's buffs of that type that still run.
    std::vector<buffdata> buffsOf(bufftype type) {
        std::vector<buffdata> out;
        for (const buffdata& b : hero().GetBuffs())
            if (b.type == static_cast<std::int32_t>(type) && b.remaining > 0.f) out.push_back(b);
        return out;
    }

    /// The notice on screen, or nullptr.
    eng::Label* notice() const {
        return dynamic_cast<eng::Label*>(game_->getChildByTag(Hud::kNoticeTag));
    }
    void removeNotice() { game_->removeChildByTag(Hud::kNoticeTag); }
};
